/*
 * Finds an event or parameter by its key's text, searching only the list of that kind from front
 * to back.
 */
#include "services/analytics/EventData.h"

#include "app/debug/AppDebugModes.h"

using namespace Tessavo::Analytics;
using namespace Tessavo::ApplicationUtils;

namespace {

template <class Item>
std::shared_ptr<Item> Find(const std::vector<AnalyticItemInfo<Item>>& entries, std::string_view key, const char* kind) {
    for (const auto& entry : entries) {
        // The first match wins, so a repeated name hides the later entries.
        if (entry.value == key) return entry.item;
    }
    // A miss is reported with its kind and key, then answered with null, which the caller has to
    // handle; OrStray does so for AnalyticsTable.
    DebugTopic{AppDebugModes::ANALYTICS_SENDERS, "Null ref"}("requested {0} param by key {1} doesnt exist", kind, key);
    return nullptr;
}

}  // namespace

std::shared_ptr<AnalyticEvent> EventData::GetEventByKey(EventKey key) const {
    return Find(analyticEvents, key.name, "event");
}

std::shared_ptr<AnalyticEventFloatParam> EventData::GetFloatParamByKey(FloatKey key) const {
    return Find(floatParams, key.name, "float");
}

std::shared_ptr<AnalyticEventIntParam> EventData::GetIntParamByKey(IntKey key) const {
    return Find(intParams, key.name, "int");
}

std::shared_ptr<AnalyticEventStringParam> EventData::GetStringParamByKey(TextKey key) const {
    return Find(stringParams, key.name, "string");
}
