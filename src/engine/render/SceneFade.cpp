/*
 * Covers a scene change with a copy of the last picture and fades it out. `KeepPicture` takes the
 * copy, `Advance` moves the fade on once nobody holds it, and `Draw` lays the picture over the
 * screen with falling opacity. The state belongs to the current run and is shared by all functions
 * here.
 */
#include "engine/render/SceneFade.h"

#include <algorithm>

#include "engine/core/RunState.h"
#include "engine/input/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/detail/Gl.h"
#include "engine/tween/Ease.h"

namespace Engine::SceneFade {
namespace {

constexpr float FADE_SECONDS = 0.25f;

struct Fade {
    Material picture;
    float elapsed = 0;
};

/// What a run shows of its last scene change.
struct Fading {
    std::optional<Fade> fade;
    std::vector<Owner> holders;
};

Fading& Current() {
    return RunState<Fading>::Current();
}

}  // namespace

void Hold(Owner owner) {
    Current().holders.push_back(std::move(owner));
}

// Removes each entry of this owner, so one release undoes several holds.
void Release(const Tracked* owner) {
    std::erase_if(Current().holders, [owner](const Owner& holder) { return holder.Is(owner); });
}

bool IsShowing() {
    return Current().fade.has_value();
}

void KeepPicture() {
    // Without graphics there is no fade, and `IsShowing` stays as it was.
    if (!Graphics::IsAvailable()) return;
    const glm::ivec2 low = Screen::Origin();
    const glm::ivec2 high = low + glm::ivec2(Screen::Size());
    const auto copy = std::make_shared<RenderTexture>(Screen::Width(), Screen::Height());
    const Graphics::TargetScope target(copy.get());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBlitFramebuffer(low.x, low.y, high.x, high.y, 0, 0, copy->Width(), copy->Height(), GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    // `emplace` replaces a fade still under way and starts again from zero elapsed time.
    Current().fade.emplace().picture.SetMainTexture(copy);
}

void Advance(float seconds) {
    constexpr float LONGEST_STEP = 1.0f / 30;  // The long frame that built the scene must not use up the fade.
    Fading& run = Current();
    // Dead owners go first, since an owner that died without releasing would keep the picture up
    // for good.
    std::erase_if(run.holders, [](const Owner& holder) { return !holder.Alive(); });
    // Time is added only when the holders are gone. With steps capped at 1/30 s, the 0.25 s take
    // at least 8 calls.
    if (run.fade && run.holders.empty() && (run.fade->elapsed += std::min(seconds, LONGEST_STEP)) >= FADE_SECONDS) {
        run.fade.reset();
    }
}

void Draw() {
    const auto& fade = Current().fade;
    if (!fade) return;
    const Graphics::Quad screen{.color = WithAlpha(WHITE, 1 - Evaluate(Ease::InOutSine, fade->elapsed / FADE_SECONDS))};
    Graphics::DrawQuads(fade->picture, {&screen, 1});
}

std::unique_ptr<RunPart> MakeRunState() {
    return RunState<Fading>::Make();
}

}  // namespace Engine::SceneFade
