/*
 * Gives the steps their shared start and end: showing one resets its choices and sends its show
 * event, and hiding it sends the hide event.
 */
#include "creation/views/SlimeCreationBaseStep.h"

#include "engine/di/Container.h"

using namespace Engine;

namespace Velmora::Scripts::SlimeCreation::View {

void SlimeCreationBaseStep::Inject(Container& container) {
    slimeCreationController = &container.Get<SlimeCreationController>();
}

void SlimeCreationBaseStep::OnEnable() {
    choices.Reset();
    ActivateStep();
}

void SlimeCreationBaseStep::ActivateStep() const {
    // A step without this event is shown with nothing sent.
    if (showWindowStepEvent) showWindowStepEvent->SendEvent();
}

void SlimeCreationBaseStep::DeactivateStep() const {
    if (hideWindowStepEvent) hideWindowStepEvent->SendEvent();
}

}  // namespace Velmora::Scripts::SlimeCreation::View
