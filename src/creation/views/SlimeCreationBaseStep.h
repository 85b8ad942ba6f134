#pragma once

#include "creation/CreationAnalytics.h"
#include "creation/CreationState.h"
#include "creation/SlimeCreationController.h"
#include "engine/scene/Template.h"

namespace Velmora::Scripts::SlimeCreation::View {

/// The panel of one step. It wakes, and builds its ingredients, when it is first shown.
class SlimeCreationBaseStep : public Engine::Component {
public:
    /// An ingredient has gone in.
    Engine::Callback<> StepDone;

    CreationState state{};
    std::string stepName;  ///< The header's term.
    /// Both optional.
    AnalyticsEvent showWindowStepEvent;
    AnalyticsEvent hideWindowStepEvent;
    StepChoices choices;

    virtual void Clear() { choices.Chosen() = StepChoices::BASE_NAME; }
    /// Where the tutorial's hand starts.
    virtual Engine::Transform& FirstIngredientTransform() const { return GetTransform(); }

protected:
    void Inject(Engine::Container& container) override;
    void OnEnable() override;
    void OnDisable() override { DeactivateStep(); }
    void ActivateStep() const;
    void DeactivateStep() const;
    void ChangeStepCallback() const { StepDone(); }

    SlimeCreationController* slimeCreationController = nullptr;
};

}  // namespace Velmora::Scripts::SlimeCreation::View
