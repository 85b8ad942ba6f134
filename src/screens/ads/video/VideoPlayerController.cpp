/*
 * Runs the player window of the video ad. StartPlaying loads a clip, resets the controls and
 * starts playback, and Update passes the player's time to the countdown. The close button brings
 * up a warning, whose answers either resume the clip or call OnWatchingVideoCanceled. When the
 * clip ends, the controls and the warning go away.
 */
#include "screens/ads/video/VideoPlayerController.h"

#include "app/values/RenderTextureExtension.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/video/VideoPlayer.h"
#include "screens/ads/video/CountdownController.h"

namespace Tessavo::Ads {
namespace {

constexpr float UNMUTE_DELAY_SECONDS = 0.1f;

}  // namespace

void VideoPlayerController::StartPlaying(std::shared_ptr<const Engine::VideoClip> clip) {
    warning->Hide();
    player->SetClip(std::move(clip));
    SetActiveControls(true);
    // The length is that of the clip just set, so SetClip has to come first.
    countdownController->Restart(player->Length());
    // The texture may still hold a frame of an earlier clip, which would show until the new one
    // draws.
    RenderTextureExtension::Clear(*player->targetTexture);
    player->Play();
    StartRoutine(UnmuteShortly());
}

void VideoPlayerController::SetActiveControls(bool isActive) {
    closeButton->Object().SetActive(isActive);
    countdownController->Object().SetActive(isActive);
    audioToggle->Object().SetActive(isActive);
}

void VideoPlayerController::SetAudioMute(bool isMuted) {
    player->SetMuted(isMuted);
}

void VideoPlayerController::UnmuteAudio() {
    // Mutes or unmutes the player directly, so the sound does not depend on the toggle reporting a
    // change.
    SetAudioMute(false);
    audioToggle->SetIsOn(false);
}

void VideoPlayerController::ShowWarning() {
    if (warning->IsShown()) return;
    player->Pause();
    const auto quit = [this] {
        warning->Hide();
        OnWatchingVideoCanceled();
    };
    const auto resume = [this] {
        player->Play();
        warning->Hide();
    };
    // Each answer is forgotten once it has run, so both are set again for every warning.
    warning->OnCloseVideoButtonClick = {this, quit};
    warning->OnContinueVideoButtonClick = {this, resume};
    warning->Show();
}

void VideoPlayerController::Awake() {
    audioToggle->onValueChanged.Add(this, &VideoPlayerController::SetAudioMute);
    player->Ended.Add(this, [this] {
        SetActiveControls(false);
        warning->Object().SetActive(false);
    });
}

void VideoPlayerController::Update() {
    // Follows the player's own time, so the countdown stands still while the clip is paused.
    if (player->IsPlaying()) countdownController->UpdateProgress(player->Time());
}

void VideoPlayerController::CloseButton_OnClick() {
    BaseAdsGUIWindow::CloseButton_OnClick();
    ShowWarning();
}

Engine::Routine VideoPlayerController::UnmuteShortly() {
    co_await Engine::Seconds(UNMUTE_DELAY_SECONDS);
    UnmuteAudio();
}

}  // namespace Tessavo::Ads
