/*
 * Everything one showing of the share screen needs travels in a single struct, which the owner
 * hands over and the screen drops on deactivation.
 */
#pragma once

#include "engine/ui/Text.h"
#include "screens/game/ShareButton.h"
#include "screens/windows/BaseGUIControl.h"

// Picks the message beside the picture; None picks neither.
enum class ShareInGameTarget { None, SlimeCreation, Slime };

struct ShareScreenInfo {
    Engine::Callback<bool> action;  ///< True to share, false to close.
    ShareInGameTarget target = ShareInGameTarget::None;
    bool isFaceBookShareAvalible = false;
    // ShareController leaves it empty unless the toy is being played.
    std::string triggerName;
    std::shared_ptr<Engine::Sprite> picture;
};

/// Shows the picture, and asks whether to share it.
class ShareScreen final : public BaseGUIScreen {
public:
    Engine::Ref<ShareButton> shareButton;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::SceneObject> slimeCreationMessage;
    Engine::Ref<Engine::SceneObject> slimeMessage;
    Engine::Ref<Engine::Text> triggerName;
    Engine::Ref<Engine::Image> contentRawImage;

    // Needed for each showing, as Deactivate clears the action that the buttons answer through.
    void SetupShareInfo(ShareScreenInfo info);
    void Deactivate(bool isImmediately, Engine::Callback<> callback) override;

private:
    void Awake() override;
    void Answer(bool shares);

    ShareScreenInfo currentInfo;
};
