#pragma once

#include <memory>

#include "services/analytics/AnalyticEvent.h"

namespace Velmora::Scripts::SlimeCreation::View {

using AnalyticsEvent = std::shared_ptr<Tessavo::Analytics::AnalyticEvent>;
using IntParam = std::shared_ptr<Tessavo::Analytics::AnalyticEventIntParam>;
using TextParam = std::shared_ptr<Tessavo::Analytics::AnalyticEventStringParam>;

/// What the user has tried on the present step, for the event that leaves it.
struct StepChoices {
    static constexpr const char* BASE_NAME = "base";

    IntParam settingsIconClickCount;
    TextParam choosedSettingsIcon;

    void Reset() const {
        settingsIconClickCount->Value = 0;
        choosedSettingsIcon->Value = BASE_NAME;
    }
    void CountTry() const { ++settingsIconClickCount->Value; }
    std::string& Chosen() const { return choosedSettingsIcon->Value; }
};

}  // namespace Velmora::Scripts::SlimeCreation::View
