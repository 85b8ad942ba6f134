#pragma once

#include "screens/slots/ScrollIcon.h"

namespace Velmora::Scripts::Triggers {
class IconsLoader;
}

/// An icon that switches its unused parts off, keeps its images' sizes, and frames each kind with its own sprite.
class ScrollIconOptimized final : public ScrollIcon {
public:
    std::shared_ptr<Engine::Sprite> borderForCreatedTrigger;

private:
    void Inject(Engine::Container& container) override;
    void SetTriggerSlotIcon(const EmbededTriggerUISettings& settings) override;
    void SetTriggerSlotIcon(const UserTriggerUISettings& settings) override;
    void SetDecorationIcons(const UserTriggerUISettings& settings) override;
    void SetupDecorationIcons(const UserTriggerUISettings& settings, int count) override;
    void SetActiveImage(bool isUser) override;

    const Velmora::Scripts::Triggers::IconsLoader* iconsLoader = nullptr;
};
