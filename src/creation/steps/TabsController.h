#pragma once

#include "creation/steps/StepsController.h"
#include "engine/ui/Toggle.h"

namespace Velmora::Scripts::SlimeCreation::View {

/// The bar of tabs that jump between steps. The first step has none, so tab 0 is the second step.
class TabsController final : public Engine::Component {
public:
    Engine::Ref<StepsController> stepsController;
    std::vector<Engine::Ref<Engine::Toggle>> tabs;
    AnalyticsEvent tabButtonClickEvent;
    TextParam tabNameParam;

private:
    void Awake() override;
    void Tab_OnClick(int step);
    void Highlight(int step);

    bool isHighlighting = false;
};

}  // namespace Velmora::Scripts::SlimeCreation::View
