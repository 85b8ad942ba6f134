#include "engine/Runtime.h"

#include <SDL.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "engine/Stillness.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Heap.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/di/Scenes.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/input/detail/InputEvents.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Gui.h"
#include "engine/render/SceneFade.h"
#include "engine/render/detail/Gl.h"
#include "engine/render/detail/Window.h"
#include "engine/scene/detail/ComponentLoop.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

#ifdef __SANITIZE_ADDRESS__
/// The leak checker guesses the extent of a library's thread-local data, and at exit now and then crashes on its guess.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

/// Measures the frames. Steady, and unlike Linux's steady clock it counts the time that the machine spent asleep: the
/// calendar time is the launch's plus the sum of the frames, and would otherwise fall behind by every night that a
/// laptop slept.
struct BootClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<BootClock>;
    static constexpr bool is_steady = true;

    static time_point now() noexcept {
        timespec since{};
        clock_gettime(CLOCK_BOOTTIME, &since);
        return time_point(std::chrono::seconds(since.tv_sec) + std::chrono::nanoseconds(since.tv_nsec));
    }
};

constexpr int HIDDEN_FRAME_MILLISECONDS = 250;
/// Once nobody has touched the app for a while, what still moves moves slowly, and this many frames a second show it.
constexpr int RESTING_FRAME_RATE = 30;
constexpr auto REST_AFTER = std::chrono::seconds(2);
constexpr float MIPMAPS_SETTLE_SECONDS = 1;
constexpr const char* WINDOW_ICON = "icons/velmora-128.png";
/// After a window event: the frame that follows it, and the next, since a window system may give the window's buffer
/// its new size only at the swap that shows the first.
constexpr int WHOLE_FRAMES_AFTER_WINDOW_EVENT = 2;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void ApplySleepTimeout() {
    const bool maySleep = Application::sleepTimeout != Application::NEVER_SLEEP || Application::IsPaused();
    if (maySleep != bool(SDL_IsScreenSaverEnabled())) maySleep ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

}  // namespace

Result<std::unique_ptr<Runtime>> Runtime::Create(const Options& options) {
    Heap::KeepFreedPages();
    auto window = Window::Open(options.display, options.size);
    if (!window) return Failure{window.Error()};
    auto runtime = std::make_unique<Runtime>(std::move(*window));
    Random::Seed(options.seed ? *options.seed : std::random_device()());
    if (!options.assetsFolder.empty()) {
        if (const auto opened = Resources::Open(options.assetsFolder); !opened) return Failure{opened.Error()};
    }
    if (runtime->window->IsReal()) {
        const auto file = Resources::ReadFile(WINDOW_ICON);
        if (auto icon = Bitmap::Decode(file ? *file : "")) runtime->window->SetIcon(std::move(*icon));
    }
    return runtime;
}

void Runtime::ShowFailedStart(const std::string& why) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, Application::NAME.data(), why.c_str(), nullptr);
}

Runtime::Runtime(std::unique_ptr<Window> openedWindow) : window(std::move(openedWindow)) {
    Application::Reset();
    Time::Reset();
    // Destroyed in the reverse order: routines first, since their frames may hold tweens, and input last.
    for (auto make : {Input::MakeRunState, EventSystem::MakeRunState, Gui::MakeRunState, SceneFade::MakeRunState,
                      Tween::MakeRunState, Routines::MakeRunState}) {
        parts.push_back(make());
    }
    Screen::AdoptWindowAspect();
    if (window->IsReal()) Audio::OpenDevice();
}

Runtime::~Runtime() {
    Application::SetFocus(false);
    Application::Quitting.Raise();
    Scenes::CloseAll();
    Bundle::StopLoading();
    MainThread::Drain();
    while (!parts.empty()) parts.pop_back();
    Resources::Close();
    Audio::Shutdown();
}

void Runtime::Run() {
    auto previous = BootClock::now();
    auto due = Clock::now();
    while (!Application::IsQuitRequested()) {
        const auto now = BootClock::now();
        Frame(std::chrono::duration<float>(now - std::exchange(previous, now)).count());
        ApplySleepTimeout();
        if (Application::IsPaused()) {
            SDL_WaitEventTimeout(nullptr, HIDDEN_FRAME_MILLISECONDS);
        } else {
            const bool isResting = IsResting();
            const int rate =
                isResting ? std::min(RESTING_FRAME_RATE, Application::targetFrameRate) : Application::targetFrameRate;
            const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / rate;
            due = std::max(due + period, Clock::now() - period / 4);  // A late frame is not made up for.
            if (!isResting) {
                std::this_thread::sleep_until(due);
                continue;
            }
            // The first touch after a rest ends the wait, so that the next frame answers it at once.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(due - Clock::now());
            if (left.count() > 0 && SDL_WaitEventTimeout(nullptr, int(left.count())) == 1) due = Clock::now();
        }
    }
}

void Runtime::Frame(float seconds) {
    const auto start = Clock::now();
    const bool isFirst = !std::exchange(started, true);
    if (isFirst) {
        Scenes::ApplyChanges();
        Application::SetFocus(true);
    }
    Time::Advance(seconds);
    HandleSystemEvents();
    if (!isFirst) MainThread::Drain();  // It would race the loads that the first scene has just begun.
    Simulate();
    SceneFade::Advance(seconds);

    const bool visible = !Application::IsPaused() && Graphics::IsAvailable();
    const bool isOwedWhole = visible && wholeFramesOwed > 0;  // And swapped, which only a frame drawn straight does.
    if (isOwedWhole) {
        --wholeFramesOwed;
        drawnPrint.reset();
        Gl::ForgetScreen();
    }
    // A picture that would come out as the one on show is neither drawn nor presented, and one that differs only in
    // what canvases show is drawn where they changed. One change beyond the canvases is drawn whole into the kept
    // picture, for the canvases' changes after it; while such changes go on, as on a slime that moves, each frame is
    // drawn straight into the window, which saves copying the whole window every frame.
    const bool hasPanels = visible && Gui::Prepare();
    const bool hadPanels = std::exchange(showedPanels, hasPanels);  // Panels that have gone must be drawn over.
    const auto print = visible && !hasPanels && !hadPanels ? Stillness::Fingerprint() : std::nullopt;
    const bool draws = visible && (!print || print != drawnPrint);
    const bool isCanvasChange = print && drawnPrint && print->others == drawnPrint->others;
    const bool isChangeBeyondCanvases = draws && print && !isCanvasChange;
    const bool keepsChanging = std::exchange(changedBeyondCanvases, isChangeBeyondCanvases) && isChangeBeyondCanvases;
    const auto drawStart = Clock::now();
    std::optional<Rect> changedPart;
    if (draws) {
        const Rect window{{0, 0}, Vec2(Screen::WindowSize())};
        changedPart = DrawPart(!print || keepsChanging || isOwedWhole ? std::nullopt
                               : isCanvasChange                       ? Canvas::BuildChanges()
                                                                      : std::optional(window),
                               isCanvasChange);
        drawnPrint = print ? Stillness::Fingerprint() : std::nullopt;  // Building the canvases changed their vertices.
    }
    cost.draw = MillisecondsSince(drawStart);

    Routines::Resume(Wait::Phase::EndOfFrame);
    ComponentLoop::DestroyDoomed();
    if (draws) {
        const auto presentStart = Clock::now();
        if (Scenes::IsChanging()) SceneFade::KeepPicture();
        changedPart ? window->Present(*changedPart) : window->Present();
        cost.draw += MillisecondsSince(presentStart);
    }
    if (Scenes::IsChanging()) Screen::AdoptWindowAspect();
    Scenes::ApplyChanges();
    // A toy's textures get their mipmaps as it opens, and every frame of it that reads them would wake GL's threads
    // once more until GL lets go of the batches that drew them.
    if (Gl::TakeDrawnMipmaps()) secondsToLetMipmapsGo = MIPMAPS_SETTLE_SECONDS;
    if (secondsToLetMipmapsGo) *secondsToLetMipmapsGo -= seconds;
    const bool trims = Heap::Advance(seconds);
    if (trims || (draws && secondsToLetMipmapsGo && *secondsToLetMipmapsGo <= 0)) {
        Gl::ReturnDeletedStorage();
        secondsToLetMipmapsGo.reset();
    }
    if (trims) Heap::Trim();
    cost.update = MillisecondsSince(start) - cost.draw;
    Audio::Advance(seconds);
}

void Runtime::Simulate() {
    ComponentLoop::StartNew();
    for (unsimulatedSeconds += Time::Delta(); unsimulatedSeconds >= Time::FIXED_DELTA;) {
        unsimulatedSeconds -= Time::FIXED_DELTA;
        ComponentLoop::FixedUpdate();
        Physics::Step();
    }
    Physics::Interpolate(unsimulatedSeconds / Time::FIXED_DELTA);
    EventSystem::Dispatch();
    ComponentLoop::Update();
    Scenes::Tick();
    Routines::Resume(Wait::Phase::Update);
    Tween::UpdateAll(Time::Delta());
    ComponentLoop::LateUpdate();
    Canvas::UpdateLayout();
}

void Runtime::SetFillsScreen(bool fills) {
    drawnPrint.reset();
    Gl::SetFillsScreen(fills);
}

std::optional<Rect> Runtime::DrawPart(std::optional<Rect> damage, bool onlyCanvasesChanged) {
    // With no bars, a first camera that clears its colour paints every pixel that the bars' colour would.
    const auto& cameras = Camera::Enabled();
    const auto first = std::ranges::find_if(cameras, [](const Camera* camera) { return !camera->targetTexture; });
    const bool isCleared =
        Vec2(Screen::WindowSize()) == Screen::Size() && first != cameras.end() && (*first)->clearsColor;
    Gl::BeginScreen(damage, !isCleared);
    Camera::RenderAll(onlyCanvasesChanged);
    SceneFade::Draw();
    Gui::Draw();
    return Gl::EndScreen(window->PresentsParts());
}

void Runtime::HandleSystemEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) HandleSystemEvent(event);
    Input::BeginFrame();
}

bool Runtime::IsResting() const {
    return Clock::now() - lastInput > REST_AFTER && Input::Touches().empty() && !Input::MouseHeld() &&
           !SceneFade::IsShowing() && !Scenes::IsChanging();
}

void Runtime::HandleSystemEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) Application::Quit();
    if (event.type == SDL_APP_LOWMEMORY) Application::LowMemory.Raise();
    if (event.type != SDL_WINDOWEVENT) {
        lastInput = Clock::now();
        return Input::Handle(event, window->PixelsPerPoint());
    }

    wholeFramesOwed = WHOLE_FRAMES_AFTER_WINDOW_EVENT;  // Whatever befell the window, what it shows may be gone.
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: window->Measure(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: Application::SetFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Application::SetFocus(false); break;
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
            Input::CancelPresses();
            Application::SetPaused(true);
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: Application::SetPaused(false); break;
    }
    Audio::SetSuspended(Application::IsPaused());
}

}  // namespace Engine
