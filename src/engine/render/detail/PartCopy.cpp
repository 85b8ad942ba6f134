#include "engine/render/detail/PartCopy.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <string_view>

namespace Engine {

PartCopy PartCopy::Find(SDL_Window* window) {
    PartCopy found;
#ifdef SDL_VIDEO_DRIVER_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return found;
    // Under EGL the GLX entry points are not to be had, or the context in use is not GLX's.
    using CurrentContext = void* (*)();
    using Extensions = const char* (*)(Display*, int);
    const auto current = reinterpret_cast<CurrentContext>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
    const auto extensions = reinterpret_cast<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    if (!current || !extensions || !current()) return found;
    const char* names = extensions(info.info.x11.display, DefaultScreen(info.info.x11.display));
    if (!names || std::string_view(names).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos) return found;
    found.copy = reinterpret_cast<decltype(copy)>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    found.display = info.info.x11.display;
    found.drawable = info.info.x11.window;
#else
    (void)window;
#endif
    return found;
}

}  // namespace Engine
