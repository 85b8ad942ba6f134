#include "engine/core/Log.h"
#include "services/analytics/AnalyticsTable.h"

using namespace Tessavo::Analytics;

namespace {

template <class Item>
std::shared_ptr<Item> OrStray(std::shared_ptr<Item> found, std::string_view name) {
    if (found) return found;
    Engine::Log::Error("The analytics table has no \"{}\" of that kind", name);
    return std::make_shared<Item>(std::string(name));
}

template <class Item>
std::shared_ptr<Item> FindOrAdd(std::vector<AnalyticItemInfo<Item>>& entries, const char* name) {
    for (const auto& entry : entries) {
        if (entry.value == name) return entry.item;
    }
    return entries.emplace_back(name, std::make_shared<Item>(name), name).item;
}

}  // namespace

std::shared_ptr<AnalyticEvent> AnalyticsTable::Event(std::string_view name) {
    return OrStray(Registry()->GetEventByKey(name), name);
}

std::shared_ptr<AnalyticEventIntParam> AnalyticsTable::IntParam(std::string_view name) {
    return OrStray(Registry()->GetIntParamByKey(name), name);
}

std::shared_ptr<AnalyticEventFloatParam> AnalyticsTable::FloatParam(std::string_view name) {
    return OrStray(Registry()->GetFloatParamByKey(name), name);
}

std::shared_ptr<AnalyticEventStringParam> AnalyticsTable::StringParam(std::string_view name) {
    return OrStray(Registry()->GetStringParamByKey(name), name);
}

AnalyticEvents AnalyticsTable::AllEvents() {
    AnalyticEvents events;
    for (const auto& entry : Registry()->analyticEvents) events.push_back(entry.item);
    return events;
}

const std::shared_ptr<EventData>& AnalyticsTable::Registry() {
    static const std::shared_ptr<EventData> registry = [] {
        AnalyticsTable table;
        table.DefineAll();
        return table.registry;
    }();
    return registry;
}

void AnalyticsTable::Define(const char* name, std::vector<Param> parameters) {
    registry->analyticEvents.emplace_back(name, std::make_shared<AnalyticEvent>(name, std::move(parameters)), name);
}

AnalyticsTable::Param AnalyticsTable::Int(const char* name) {
    return FindOrAdd(registry->intParams, name);
}

AnalyticsTable::Param AnalyticsTable::Float(const char* name) {
    return FindOrAdd(registry->floatParams, name);
}

AnalyticsTable::Param AnalyticsTable::Text(const char* name) {
    return FindOrAdd(registry->stringParams, name);
}
