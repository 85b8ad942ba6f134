#pragma once

#include "engine/scene/Template.h"
#include "screens/onboarding/pages/BaseStep.h"

namespace Velmora {

/// Tiles, pearls and colours, in that order. Page n says the terms `terms` + "title_n" and "text_n".
std::vector<Engine::Template<OnBoarding::BaseStep>> OnBoardingPages(const std::string& terms,
                                                                    OnBoardingAudioController& sounds);

}  // namespace Velmora
