#pragma once

#include <string_view>

#include "services/analytics/EventData.h"

/// Every event and parameter of the app, by name, for templates and installers to fill their fields from.
/// They live for the run. An unknown name logs an error and gives a stray object that reaches no service.
class AnalyticsTable {
public:
    static std::shared_ptr<Tessavo::Analytics::AnalyticEvent> Event(std::string_view name);
    static std::shared_ptr<Tessavo::Analytics::AnalyticEventIntParam> IntParam(std::string_view name);
    static std::shared_ptr<Tessavo::Analytics::AnalyticEventFloatParam> FloatParam(std::string_view name);
    static std::shared_ptr<Tessavo::Analytics::AnalyticEventStringParam> StringParam(std::string_view name);

    static Tessavo::Analytics::AnalyticEvents AllEvents();
    /// Holds everything under its own name.
    static const std::shared_ptr<EventData>& Registry();

private:
    using Param = std::shared_ptr<Tessavo::Analytics::AnalyticEventParam>;

    /// The rows, in AnalyticsTable.cpp.
    void DefineAll();

    void Define(const char* name, std::vector<Param> parameters = {});
    /// A parameter is made at its first mention and shared from then on.
    Param Int(const char* name);
    Param Float(const char* name);
    Param Text(const char* name);

    std::shared_ptr<EventData> registry = std::make_shared<EventData>();
};
