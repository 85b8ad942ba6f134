#pragma once

#include "engine/core/Result.h"
#include "services/analytics/AnalyticsKeys.h"
#include "services/analytics/EventData.h"

/// Every event and parameter of the app, by key, for templates and installers to fill their fields from.
/// They live for the run.
class AnalyticsTable {
public:
    static std::shared_ptr<Tessavo::Analytics::AnalyticEvent> Event(EventKey key);
    static std::shared_ptr<Tessavo::Analytics::AnalyticEventIntParam> IntParam(IntKey key);
    static std::shared_ptr<Tessavo::Analytics::AnalyticEventFloatParam> FloatParam(FloatKey key);
    static std::shared_ptr<Tessavo::Analytics::AnalyticEventStringParam> StringParam(TextKey key);

    static Tessavo::Analytics::AnalyticEvents AllEvents();
    /// Holds everything under its own name.
    static const std::shared_ptr<EventData>& Registry();

    /// Whether every declared key has exactly one row, and every row a declared key; the start stops otherwise.
    static Engine::Result<> Check();

private:
    using Param = std::shared_ptr<Tessavo::Analytics::AnalyticEventParam>;

    /// The rows, in AnalyticsTable.cpp.
    void DefineAll();

    void Define(EventKey key, std::initializer_list<AnyParamKey> parameters = {});
    /// A parameter is made at its first mention and shared from then on.
    Param Of(const AnyParamKey& key);

    std::shared_ptr<EventData> registry = std::make_shared<EventData>();
};
