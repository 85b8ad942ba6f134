#pragma once

#include <chrono>

#include "app/values/BaseValue.h"
#include "services/analytics/AnalyticEvent.h"

/// Whether the toy plays its sound by itself. Shared by the toggle and the touch handlers; it reports each spell.
class AutoPlayValue final : public BoolValue {
public:
    std::shared_ptr<Tessavo::Analytics::AnalyticEvent> autoPlayBegin;
    std::shared_ptr<Tessavo::Analytics::AnalyticEvent> autoPlayEnd;
    std::shared_ptr<Tessavo::Analytics::AnalyticEventIntParam> duration;  ///< Whole seconds.

    void SetValue(bool isOn) override;

private:
    std::chrono::system_clock::time_point activationTime;
};
