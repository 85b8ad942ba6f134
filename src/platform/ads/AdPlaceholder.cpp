/*
 * Draws mock ads with the app's own widgets. A full-screen one is a sheet whose four buttons each
 * end it with a different `AdOutcome`, and a banner is a strip under the app root.
 * `isFullScreenShown` admits one full-screen ad at a time, and `banner` holds the strip that is
 * up.
 */
#include "platform/ads/AdPlaceholder.h"

#include "engine/di/Scenes.h"
#include "platform/sheets/SystemSheet.h"
#include "theme/Kit.h"

namespace Platform {
namespace {

using namespace Theme;

constexpr float BANNER_CAMERA_DEPTH = GUI_CAMERA_DEPTH * 5;

}  // namespace

void AdPlaceholder::ShowFullScreen(bool isRewarded, Engine::Callback<AdOutcome> ended) {
    // The exchange sets the flag and tests its old value in one step. A refused call leaves it
    // true, so the ad already up keeps its claim.
    if (std::exchange(isFullScreenShown, true)) return ended(AdOutcome::Failed);
    SystemSheet::Present("AdPlaceholder", [&](SystemSheet& sheet, SceneObject& screen) {
        const auto endsWith = [&](Node<Engine::Button> button, AdOutcome outcome) {
            button->onClick.Add(this, [this, &sheet, ended, outcome] {
                sheet.Dismiss();
                // Cleared before the callback, so that `ended` may show the next ad at once;
                // otherwise that ad would fail.
                isFullScreenShown = false;
                ended(outcome);
            });
        };
        auto card = Dialog(screen);
        DialogHead(card, Icon::Video, isRewarded ? "AdPlaceholder/rewarded" : "AdPlaceholder/interstitial",
                   "AdPlaceholder/message");
        endsWith(DialogButton(card, "AdFinishButton", "AdPlaceholder/finish"), AdOutcome::Finished);
        endsWith(TextButton(card, "AdSkipButton", "AdPlaceholder/skip", SECONDARY_BUTTON), AdOutcome::Skipped);
        endsWith(TextButton(card, "AdLeaveButton", "AdPlaceholder/leave", SECONDARY_BUTTON), AdOutcome::LeftApp);
        endsWith(TextButton(card, "AdFailButton", "AdPlaceholder/fail", SECONDARY_BUTTON), AdOutcome::Failed);
    });
}

void AdPlaceholder::ShowBanner(AdPosition position, Engine::Callback<> tapped) {
    // Without this, a second banner would overwrite `banner` and leave the first on the screen
    // with nothing to remove it.
    HideBanner();
    const Engine::BuildScope scope;
    banner = Engine::Scenes::AppRoot().CreateChild("AdBannerRoot");
    auto strip = TextButton(GuiCanvas(*banner, "AdBannerCanvas", BANNER_CAMERA_DEPTH), "AdBanner",
                            "AdPlaceholder/banner", GLASS_BUTTON);
    strip.Width(ContentWidth());
    position == AdPosition::Top ? strip.Top(GUTTER) : strip.Bottom(GUTTER);
    strip->onClick.Add(std::move(tapped));
}

void AdPlaceholder::HideBanner() {
    if (banner) Engine::Destroy(*std::exchange(banner, nullptr));
}

}  // namespace Platform
