#pragma once

#include "screens/ads/video/BaseAdsGUIWindow.h"

class CountdownController;
namespace Engine {
class Toggle;
class VideoClip;
class VideoPlayer;
}  // namespace Engine

namespace Tessavo::Ads {

/// The playing clip, with its countdown, mute toggle and close button.
class VideoPlayerController final : public BaseAdsGUIWindow {
public:
    Engine::Callback<> OnWatchingVideoCanceled;

    Engine::Ref<Engine::VideoPlayer> player;
    Engine::Ref<CountdownController> countdownController;
    Engine::Ref<CloseVideoWarning> warning;
    Engine::Ref<Engine::Toggle> audioToggle;  ///< On means muted.

    /// The window must be active.
    void StartPlaying(std::shared_ptr<const Engine::VideoClip> clip);
    void SetActiveControls(bool isActive);
    void SetAudioMute(bool isMuted);
    void UnmuteAudio();
    /// Pauses until the warning is answered.
    void ShowWarning();

private:
    void Awake() override;
    void Update() override;
    void CloseButton_OnClick() override;
    Engine::Routine UnmuteShortly();
};

}  // namespace Tessavo::Ads
