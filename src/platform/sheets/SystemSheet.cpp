/*
 * Stacks prompts under the app's root, each with its own canvas and camera depth, and fades them
 * in and out. Present runs the builder before it returns, but the controls' handlers run later and
 * must not refer to the caller's locals.
 */
#include "platform/sheets/SystemSheet.h"

#include <algorithm>

#include "engine/di/Scenes.h"
#include "theme/Kit.h"

using namespace Engine;

namespace Platform {
namespace {

constexpr float FADE_SECONDS = 0.2f;
constexpr float FIRST_CAMERA_DEPTH = Theme::GUI_CAMERA_DEPTH * 10;

}  // namespace

SystemSheet& SystemSheet::Present(std::string name, const Builder& build) {
    // Above every sheet on show, from what is on show alone, so that nothing is left over from an earlier run.
    float cameraDepth = FIRST_CAMERA_DEPTH;
    for (const SystemSheet* shown : Scenes::AppRoot().GetAllInChildren<SystemSheet>()) {
        // With no sheet on show the new one gets FIRST_CAMERA_DEPTH + 1, and the next above it +
        // 2.
        cameraDepth = std::max(cameraDepth, shown->cameraDepth);
    }

    const BuildScope scope;
    SceneObject& root = Scenes::AppRoot().CreateChild("SystemSheet");
    auto& sheet = root.Add<SystemSheet>();
    sheet.cameraDepth = cameraDepth + 1;
    auto screen = Theme::Layer(Theme::GuiCanvas(root, "SystemCanvas", sheet.cameraDepth), std::move(name));
    Theme::Scrim(screen);
    sheet.group = screen;
    build(sheet, screen);

    screen->SetAlpha(0);
    sheet.fade = Tween::Fade(*screen, 1, FADE_SECONDS);
    return sheet;
}

// A sheet still counts while it fades out, since it is destroyed only afterwards.
bool SystemSheet::IsAnyShown() {
    return Scenes::AppRoot().GetInChildren<SystemSheet>();
}

void SystemSheet::Dismiss() {
    // A second call finds the group already switched off and returns, so the sheet is destroyed
    // once.
    if (!std::exchange(group->interactable, false)) return;
    fade.Kill();
    fade = Tween::Fade(*group, 0, FADE_SECONDS).OnComplete(this, [this] { Destroy(Object()); });
}

}  // namespace Platform
