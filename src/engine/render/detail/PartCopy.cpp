#include "engine/render/detail/PartCopy.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include <string_view>

namespace Engine {

PartCopy PartCopy::Find(SDL_Window* window) {
    PartCopy found;
#ifdef SDL_VIDEO_DRIVER_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return found;
    // SDL's own look-up goes through EGL when the context is EGL's, and EGL answers any GLX name with a stub that is
    // not to be called. The GLX library is asked directly instead, and only when SDL has it loaded already.
    void* glx = dlopen("libGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!glx) return found;
    using CurrentContext = void* (*)();
    using Extensions = const char* (*)(Display*, int);
    using Address = void* (*)(const unsigned char*);
    const auto current = reinterpret_cast<CurrentContext>(dlsym(glx, "glXGetCurrentContext"));
    const auto extensions = reinterpret_cast<Extensions>(dlsym(glx, "glXQueryExtensionsString"));
    const auto address = reinterpret_cast<Address>(dlsym(glx, "glXGetProcAddressARB"));
    dlclose(glx);  // SDL keeps it loaded for as long as the window lives.
    // The context in use must be the GLX one that SDL made, and not merely some GLX context of the process.
    if (!current || !extensions || !address || !current() || current() != SDL_GL_GetCurrentContext()) return found;
    const char* names = extensions(info.info.x11.display, DefaultScreen(info.info.x11.display));
    if (!names || std::string_view(names).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos) return found;
    found.copy =
        reinterpret_cast<decltype(copy)>(address(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")));
    found.display = info.info.x11.display;
    found.drawable = info.info.x11.window;
#else
    (void)window;
#endif
    return found;
}

}  // namespace Engine
