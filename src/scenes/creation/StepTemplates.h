#pragma once

#include "creation/views/SlimeCreationBaseStep.h"

namespace Velmora {

/// One for each step.
std::vector<Engine::Template<Scripts::SlimeCreation::View::SlimeCreationBaseStep>> StepTemplates();

Scripts::SlimeCreation::View::StepChoices SharedStepChoices();

}  // namespace Velmora
