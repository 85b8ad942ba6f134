/*
 * Watches input for a typed word or a long five-finger touch, then draws a menu whose buttons wipe
 * stored data. Update only raises the cheat flag; Draw, hooked to the GUI event while the
 * component is enabled, shows the panel until its close button clears that flag.
 */
#include "app/debug/HiddenMenu.h"

#include <filesystem>

#include "app/files/AppConstants.h"
#include "app/files/AppFilesManager.h"
#include "app/lifecycle/AssetCache.h"
#include "app/preferences/AppPlayerPrefs.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Gui.h"

namespace Tessavo::ApplicationUtils {

using namespace Engine;

void HiddenMenu::ResetAllData() {
    OnResettingAllData.Raise();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(AppFilesManager::DataPath(), error)) {
        std::error_code removal;
        // Subfolders stay, and a file that is already gone is no error.
        if (!entry.is_directory(removal) && !std::filesystem::remove(entry, removal) && removal) {
            Log::Error("Cannot remove {}: {}", entry.path().string(), removal.message());
        }
    }
    // A folder that cannot be opened skips the loop, yet preferences and cache are still cleared.
    if (error) Log::Error("Cannot list {}: {}", AppFilesManager::DataPath(), error.message());
    AppPlayerPrefs::DeleteAll();
    AssetCache::Clear();
}

void HiddenMenu::OnEnable() {
    Gui::Drawing.Add(this, &HiddenMenu::Draw);
}

void HiddenMenu::OnDisable() {
    Gui::Drawing.Remove(this);
}

void HiddenMenu::Update() {
    if (Input::AnyKeyDown()) matchedKeys = Input::KeyDown(Key(CHEAT_CODE[matchedKeys])) ? matchedKeys + 1 : 0;
    // Going back to zero here also keeps the index above within the code's six letters.
    if (matchedKeys == CHEAT_CODE.size() || touchesTime > TOUCH_DELAY_IN_SEC) {
        cheat = true;
        matchedKeys = 0;
        touchesTime = 0;
    }
    if (Input::Touches().size() == TOUCH_COUNT) touchesTime += Engine::Time::Delta();
}

void HiddenMenu::Draw() {
    if (!cheat || !AppConstants::DevelopmentMode()) return;
    // On a 1600 by 1200 screen the scale is 2, so the button at (40, 120) lands at (80, 240).
    const Vec2 scale = Screen::Size() / Vec2(BASE_WIDTH, BASE_HIGTH);
    const auto button = [scale](const char* label, float y) {
        return Gui::Button(label, {Vec2(40, y) * scale, Vec2(200, 20) * scale});
    };
    const Gui::Panel panel("Cheat Menu :-) ", {Vec2(20, 80) * scale, Vec2(240) * scale});
    if (button("Reset all data", 120)) ResetAllData();
    if (button("DeleteAll AppPlayerPrefs", 150)) AppPlayerPrefs::DeleteAll();
    if (button("Clean cache", 170)) AssetCache::Clear();
    if (button("Close this menu", 270)) {
        cheat = false;
        matchedKeys = 0;
    }
}

}  // namespace Tessavo::ApplicationUtils
