#pragma once

#include "creation/steps/StepsController.h"
#include "creation/tutorial/TutorialStep.h"

namespace Velmora::Scripts::SlimeCreation::View {

/// Shows the hand on one step, until the user has dropped a feel ingredient or gone further; then never again.
class TutorialController final : public Engine::Component {
public:
    Engine::Ref<StepsController> stepsController;
    Engine::Template<TutorialStep> tutorStepPrefab;
    CreationState stepToShow{};

private:
    void Start() override;
    void OnDisable() override;
    void OnStepApplied(CreationState state);
    void Complete();

    Engine::Ref<TutorialStep> tutorStep;
};

}  // namespace Velmora::Scripts::SlimeCreation::View
