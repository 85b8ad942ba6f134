#pragma once

#include "engine/assets/LazyAsset.h"
#include "engine/di/Container.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "platform/device/Device.h"
#include "screens/windows/IGUIComponent.h"
#include "services/analytics/AnalyticEvent.h"

namespace Engine {
class Button;
}

/// Slides through pictures of a partner's app, and opens its store page at a tap.
class CrossPromoBanner final : public Engine::Component, public IGUIComponent {
public:
    float changeImageDelay = 4;  ///< Seconds that a picture stands still.
    float changeImageDuration = 3;
    float spaceBetweenSlides = 30;
    Engine::Ease moveType = Engine::Ease::OutCubic;

    Engine::Ref<Engine::RectTransform> contentRoot;
    /// Both fill `contentRoot`, and swap roles after each slide.
    Engine::Ref<Engine::Image> currentImage;
    Engine::Ref<Engine::Image> newImage;
    std::vector<Engine::LazyAsset<Engine::Sprite>> sprites;
    Engine::Ref<Engine::Button> contentButton;
    /// Either may be empty.
    std::shared_ptr<Tessavo::Analytics::AnalyticEvent> showBannerEvent;
    std::shared_ptr<Tessavo::Analytics::AnalyticEvent> hideBannerEvent;

    void ChangeGUIComponentState(ComponentNotifyType componentNotifyType) override;
    void ContentButton_OnClick();

private:
    void Inject(Engine::Container& container) override { device = &container.Get<Platform::Device>(); }

    Platform::Device* device = nullptr;

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
    Engine::Routine SlideForever();
    void Slide();

    size_t newSpriteIndex = 1;
    bool hasPicture = false;
};
