/*
 * Pops in the pearls on each activation of their page, not just the first, and reports a tapped
 * pearl under its object's name.
 */
#pragma once

#include "screens/onboarding/pages/BaseStep.h"
#include "screens/onboarding/pages/BouncingSlot.h"

namespace OnBoarding {

class PearlAnimation final : public BouncingSlot {
    std::string ButtonName() const override { return Object().name; }
};

/// The page of pearls.
class SecondStep final : public BaseStep {
public:
    std::vector<Engine::Ref<PearlAnimation>> pearlSlots;

    void ActivatePage() override {
        BaseStep::ActivatePage();
        for (const auto& pearl : pearlSlots) pearl->AnimateAppearing();
    }
};

}  // namespace OnBoarding
