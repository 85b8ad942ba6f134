/*
 * Runs one in-house ad from request to result. ShowRewardedVideo opens the clip, ties the player's
 * cancel and the banner's close to Finish, then shows the windows and starts playback. The end of
 * the clip only brings up the banner; closing that, quitting or a failure leads to Finish, which
 * answers the caller.
 */
#include "screens/ads/video/RewardedVideo.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/video/VideoPlayer.h"
#include "platform/device/Device.h"
#include "platform/device/Opener.h"

namespace Tessavo::Ads {

void RewardedVideo::ShowRewardedVideo(Settings entry, IAdvertisementController::ResultCallback resultAction) {
    settings = std::move(entry);
    resultShowingVideoAction = std::move(resultAction);
    const auto file = settings.videoClip.Get();
    // A file that could not be fetched goes in as empty bytes, which leaves it to Open to report
    // the error.
    const auto clip = Engine::VideoClip::Open(settings.videoClip.Name(), file ? file->bytes : std::string_view());
    if (!clip) return FailWith(clip.Error());

    playerController->OnWatchingVideoCanceled = {this, [this] { Finish(AdvertisementResult::Canceled); }};
    fullscreenBanner->CloseButtonOnClick = {this, [this] { Finish(AdvertisementResult::Success); }};
    fullscreenBanner->Hide();
    // Both windows are shown before playback, because StartPlaying needs its window active.
    playerController->Show();
    Show();
    playerController->StartPlaying(*clip);
}

void RewardedVideo::Show() {
    BaseAdsGUIWindow::Show();
    // A slide left over from the last showing would go on moving the content, so it ends before
    // the content is put one canvas height down.
    slide.Kill();
    contentRoot->SetAnchoredPosition({0, -Engine::Canvas::HEIGHT});
    slide = Engine::Tween::AnchorPos(*contentRoot, {0, 0}, settings.showDuration).SetEase(settings.showCurve);
}

void RewardedVideo::Awake() {
    for (const auto& button : linkButtons) {
        // The address is read at the click, so one listener serves whichever entry is showing.
        button->onClick.Add(this, [this] { device->opener->Open(settings.url); });
    }
    playerController->player->Ended.Add(this, [this] { fullscreenBanner->Show(); });
    playerController->player->Failed.Add(this, &RewardedVideo::FailWith);
}

void RewardedVideo::FailWith(const std::string& reason) {
    Engine::Log::Error("Cannot play {}: {}", settings.videoClip.Name(), reason);
    Finish(AdvertisementResult::NotAvailable);
}

/// Hides first, so that whoever hears the result may ask for the next video.
void RewardedVideo::Finish(AdvertisementResult result) {
    fullscreenBanner->Hide();
    Hide();
    resultShowingVideoAction.CallOnce(result);
}

}  // namespace Tessavo::Ads
