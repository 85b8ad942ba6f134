#include "engine/render/detail/Window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <errno.h>
#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <string_view>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/detail/Gl.h"
#include "engine/render/detail/PartCopy.h"

namespace Engine {
namespace {

constexpr glm::ivec2 DEFAULT_SIZE{540, 960};
constexpr glm::ivec2 MIN_SIZE{220, 400};
constexpr float OFFSCREEN_DPI = 200;

Failure SdlFailure(const char* what) {
    return {fmt::format("{}: {}", what, SDL_GetError())};
}

glm::ivec2 SizeThatFitsDesktop() {
    constexpr float MOST_OF_DESKTOP = 0.92f;
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return DEFAULT_SIZE;
    return Vec2(DEFAULT_SIZE) * glm::min(float(desktop.h) * MOST_OF_DESKTOP / DEFAULT_SIZE.y, 1.0f);
}

float TallestDisplay() {
    int tallest = 0;
    SDL_Rect bounds;
    for (int i = 0; SDL_GetDisplayBounds(i, &bounds) == 0; ++i) tallest = glm::max(tallest, bounds.h);
    return float(tallest);
}

/// With no display to be had, SDL falls back on drivers that show nothing.
bool IsBlindDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

/// SDL's own lines join the log, which standard error shows only in development. Some that it marks critical, such as
/// its disk sound driver's greeting, call for nothing from the person at the machine.
void WriteToLog(void*, int, SDL_LogPriority priority, const char* message) {
    Log::Write(priority >= SDL_LOG_PRIORITY_WARN ? LogType::Warning : LogType::Info, message);
}

/// Xlib meets a lost display by calling exit(), from within the frame that was talking to it, and the destructors of
/// statics then run under objects that are still in use. What the app keeps is on disk by then, so it ends at once.
int OnDisplayLost(void*) {
    const std::string message =
        fmt::format("{}: the connection to the display was lost\n", program_invocation_short_name);
    (void)!write(STDERR_FILENO, message.data(), message.size());
    _exit(1);
}

/// The X library, which is SDL's to load: this finds it only when it is loaded already, and keeps it loaded while it
/// lives.
class XLibrary {
public:
    XLibrary() : handle(dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD)) {}
    ~XLibrary() {
        if (handle) dlclose(handle);
    }
    XLibrary(const XLibrary&) = delete;
    XLibrary& operator=(const XLibrary&) = delete;

    /// Null when the library or the function is missing.
    template <class Function>
    Function* Find(const char* name) const {
        return handle ? reinterpret_cast<Function*>(dlsym(handle, name)) : nullptr;
    }

private:
    void* handle;
};

void EndAtOnceWhenTheDisplayIsLost() {
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return;
    using Handler = int (*)(void*);
    if (auto* set = XLibrary().Find<Handler(Handler)>("XSetIOErrorHandler")) set(OnDisplayLost);
}

/// A connection of the app's own to the X display, for as long as it lives. An X server starts afresh once its last
/// client has gone, and refuses connections while it does, which on a loaded machine takes a while.
class HeldDisplay {
public:
    HeldDisplay() : close(xlib.Find<int(void*)>("XCloseDisplay")) {
        if (auto* open = xlib.Find<void*(const char*)>("XOpenDisplay"); open && close) display = open(nullptr);
    }
    ~HeldDisplay() {
        if (display) close(display);
    }
    HeldDisplay(const HeldDisplay&) = delete;
    HeldDisplay& operator=(const HeldDisplay&) = delete;

    /// Null when there is none.
    void* Get() const { return display; }
    const XLibrary& Library() const { return xlib; }

private:
    XLibrary xlib;
    int (*close)(void*);
    void* display = nullptr;
};

/// The bits of red, green and blue in the pixels of the X screen, which the frame's must match: EGL otherwise may pair
/// a window of the screen's depth with pixels of another, and a 16 or 30 bit screen shows noise.
glm::ivec3 ScreenChannelBits() {
    constexpr glm::ivec3 USUAL{8, 8, 8};
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return USUAL;
    const HeldDisplay held;
    auto* const screen = held.Library().Find<int(void*)>("XDefaultScreen");
    auto* const depth = held.Library().Find<int(void*, int)>("XDefaultDepth");
    switch (held.Get() && screen && depth ? depth(held.Get(), screen(held.Get())) : 24) {
        case 15: return {5, 5, 5};
        case 16: return {5, 6, 5};
        case 30: return {10, 10, 10};
        default: return USUAL;
    }
}

/// Whether the frame's pixels under EGL are of the window's own format. EGL on a 16 bit X screen may have nothing
/// else, and the window would show noise. A format that SDL cannot name is not second-guessed.
bool FitsWindow(SDL_Window* window) {
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11" ||
        !SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE)) {
        return true;
    }
    int bitsPerPixel = 0;
    std::array<Uint32, 4> masks{};
    if (!SDL_PixelFormatEnumToMasks(SDL_GetWindowPixelFormat(window), &bitsPerPixel, &masks[0], &masks[1], &masks[2],
                                    &masks[3]) ||
        masks[0] == 0) {
        return true;
    }
    const std::array channels{SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE};
    for (size_t i = 0; i < channels.size(); ++i) {
        int bits = 0;
        if (SDL_GL_GetAttribute(channels[i], &bits) == 0 && bits != std::popcount(masks[i])) return false;
    }
    return true;
}

/// Whether a window that could not be made through GLX is worth a try through EGL.
bool MayTryEgl() {
    return std::string_view(SDL_GetCurrentVideoDriver()) == "x11" &&
           !SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE);
}

}  // namespace

Result<std::unique_ptr<Window>> Window::Open(DisplayKind display, std::optional<glm::ivec2> size) {
    auto window = std::make_unique<Window>(display);
    SDL_LogSetOutputFunction(WriteToLog, nullptr);
    SDL_SetHint(SDL_HINT_APP_NAME, Application::NAME.data());
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (!window->IsReal()) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return SdlFailure("There is no display");
    if (IsBlindDriver()) return Failure{"There is no display: neither DISPLAY nor WAYLAND_DISPLAY leads to one"};
    EndAtOnceWhenTheDisplayIsLost();
    SDL_StopTextInput();

    if (display == DisplayKind::None) {
        Screen::SetWindow(size.value_or(DEFAULT_SIZE), OFFSCREEN_DPI);
    } else if (const auto created = window->Create(size); !created) {
        if (!MayTryEgl()) return Failure{created.Error()};
        // An X server without GLX, as many a remote desktop's is, may still draw through EGL. SDL chooses between the
        // two only as its video starts, so it starts again, on X alone: should X fail it now, SDL would go on to a
        // driver that shows nothing, and the app would run unseen. Where the app is X's only client, its own
        // connection keeps X from starting afresh in between.
        const HeldDisplay held;
        window->Close();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return SdlFailure("The display could not be reached again");
        EndAtOnceWhenTheDisplayIsLost();
        SDL_StopTextInput();
        if (const auto again = window->Create(size); !again) {
            return Failure{fmt::format("{}; through EGL: {}", created.Error(), again.Error())};
        }
    }
    return window;
}

Result<> Window::Create(std::optional<glm::ivec2> wanted) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    const glm::ivec3 bits = ScreenChannelBits();
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, bits.r);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, bits.g);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, bits.b);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const glm::ivec2 size = wanted.value_or(IsReal() ? SizeThatFitsDesktop() : DEFAULT_SIZE);
    // Shown only once it can be drawn in, so that a start that fails here leaves no window flashing up.
    window = SDL_CreateWindow(Application::NAME.data(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window) return SdlFailure("Cannot open a window for OpenGL ES 3");
    context = SDL_GL_CreateContext(window);
    if (!context) return SdlFailure("OpenGL ES 3 is not available");
    if (!FitsWindow(window)) {
        return Failure{fmt::format("OpenGL ES 3 through EGL cannot draw in the {} bit colours of this screen",
                                   SDL_BITSPERPIXEL(SDL_GetWindowPixelFormat(window)))};
    }
    SDL_ShowWindow(window);

    if (IsReal()) SDL_SetWindowMinimumSize(window, glm::min(MIN_SIZE.x, size.x), glm::min(MIN_SIZE.y, size.y));
    SDL_GL_SetSwapInterval(IsReal());
    if (IsReal()) partCopy = PartCopy::Find(window);
    Gl::Start(bool(partCopy));
    Measure();
    Texture::tallestScreen = glm::max(Screen::WindowSize().y, IsReal() ? int(TallestDisplay() * PixelsPerPoint()) : 0);
    return {};
}

Window::~Window() {
    Gl::Stop();
    Close();
    SDL_Quit();
}

void Window::Close() {
    if (context) SDL_GL_DeleteContext(std::exchange(context, nullptr));
    if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
}

float Window::PixelsPerPoint() const {
    int points = Screen::WindowSize().y;
    if (window) SDL_GetWindowSize(window, nullptr, &points);
    return float(Screen::WindowSize().y) / float(glm::max(points, 1));
}

void Window::SetIcon(Bitmap icon) const {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

void Window::Measure() const {
    if (!window) return;
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    float dpi = OFFSCREEN_DPI;
    if (IsReal() && SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &dpi, nullptr, nullptr) != 0) dpi = 0;
    Screen::SetWindow(pixels, dpi);
}

void Window::Present() const {
    IsReal() ? SDL_GL_SwapWindow(window) : Graphics::Finish();
}

void Window::Present(Rect part) const {
    if (!partCopy) return Present();
    const glm::ivec2 min = glm::max(glm::ivec2(glm::floor(part.min)), glm::ivec2(0));
    const glm::ivec2 max = glm::min(glm::ivec2(glm::ceil(part.Max())), Screen::WindowSize());
    if (glm::any(glm::lessThanEqual(max, min))) return;
    partCopy.copy(partCopy.display, partCopy.drawable, min.x, min.y, max.x - min.x, max.y - min.y);
}

}  // namespace Engine

#ifdef __SANITIZE_ADDRESS__
/// Keeps the GL driver loaded to the end: once it is gone, the leak check takes its tables for leaks of ours.
extern "C" int dlclose(void*) {
    return 0;
}
#endif
