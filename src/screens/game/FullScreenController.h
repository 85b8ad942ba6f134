#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "screens/windows/IGUIComponent.h"
#include "services/analytics/AnalyticEvent.h"

enum class FullScreenState { None = 0, Normal = 1, Expansion = 2, Full = 3, Reduction = 4 };

/// Slides a play screen's controls off the screen and back. Its own button stays.
class FullScreenController final : public Engine::Component, public IGUIComponent {
public:
    /// A rectangle that slides along one axis; `offset` takes it out of sight.
    struct Item {
        Engine::Ref<Engine::RectTransform> rect;
        int axis = Engine::VERTICAL;
        float offset = 0;
    };

    std::vector<Item> itemsToHide;
    /// The row that holds the top items. It is switched off while they are away from their places.
    Engine::Ref<Engine::LayoutGroup> horizontalLayoutGroup;
    float hidingTime = 0.7f;

    Engine::Ref<Engine::Button> switchFullScreenModeButton;
    Engine::Ref<Engine::Image> switchFullScreenModeImage;
    std::shared_ptr<Engine::Sprite> enterFullScreenSprite;
    std::shared_ptr<Engine::Sprite> exitFullScreenSprite;
    std::shared_ptr<Tessavo::Analytics::AnalyticEvent> showFullScreen;
    std::shared_ptr<Tessavo::Analytics::AnalyticEvent> hideFullScreen;

    FullScreenState GetFullScreenState() const { return fullScreenState; }
    void SetFullScreenState(FullScreenState state);
    void EnterFullScreen();
    void ExitFullScreen();

    /// Each showing of the screen starts with its controls in place.
    void ChangeGUIComponentState(ComponentNotifyType componentNotifyType) override;

private:
    void Awake() override;
    void EnterFullScreenModeButton_OnClick();
    void UpdateState(FullScreenState state);
    void SwitchActiveFullScreenButtons(FullScreenState state);
    void Slide(float target, Engine::Ease ease, FullScreenState nextState);
    void SetHiddenShare(float share);

    FullScreenState fullScreenState = FullScreenState::None;
    std::vector<float> startPositions;
    float hiddenShare = 0;
    Engine::Tween slide;
};
