#pragma once

#include "engine/scene/Component.h"
#include "screens/windows/IGUIComponent.h"
#include "services/analytics/AnalyticEventParam.h"

class DataCommutator;
class TriggerLibraryCategoriesBar;
class TriggersLibraryScrollController;

/// Fills the library at its first showing, opens it on the toy being played, and keeps its bar and columns in step.
class TriggersLibraryController final : public Engine::Component, public IGUIComponent {
public:
    Engine::Ref<TriggerLibraryCategoriesBar> categoriesBar;
    Engine::Ref<TriggersLibraryScrollController> scrollController;
    std::shared_ptr<Tessavo::Analytics::AnalyticEventStringParam> lastActivatedTriggerId;

    void ChangeGUIComponentState(ComponentNotifyType componentNotifyType) override;
    void SelectTriggerItem(const std::string& id, bool isImmediate);

private:
    void Inject(Engine::Container& container) override;
    void Init();

    DataCommutator* dataCommutator = nullptr;
    bool isInited = false;
};
