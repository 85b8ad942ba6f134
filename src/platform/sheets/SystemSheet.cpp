#include "platform/sheets/SystemSheet.h"

#include "engine/di/Scenes.h"
#include "theme/Kit.h"

using namespace Engine;

namespace Platform {
namespace {

constexpr float FADE_SECONDS = 0.2f;
constexpr float FIRST_CAMERA_DEPTH = Theme::GUI_CAMERA_DEPTH * 10;

}  // namespace

SystemSheet& SystemSheet::Present(std::string name, const Builder& build) {
    static float cameraDepth = FIRST_CAMERA_DEPTH;

    const BuildScope scope;
    SceneObject& root = Scenes::AppRoot().CreateChild("SystemSheet");
    auto& sheet = root.Add<SystemSheet>();
    auto screen = Theme::Layer(Theme::GuiCanvas(root, "SystemCanvas", ++cameraDepth), std::move(name));
    Theme::Scrim(screen);
    sheet.group = screen;
    build(sheet, screen);

    screen->SetAlpha(0);
    sheet.fade = Tween::Fade(*screen, 1, FADE_SECONDS);
    return sheet;
}

bool SystemSheet::IsAnyShown() {
    return Scenes::AppRoot().GetInChildren<SystemSheet>();
}

void SystemSheet::Dismiss() {
    if (!std::exchange(group->interactable, false)) return;
    fade.Kill();
    fade = Tween::Fade(*group, 0, FADE_SECONDS).OnComplete(this, [this] { Destroy(Object()); });
}

}  // namespace Platform
