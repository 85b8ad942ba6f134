#pragma once

#include <string_view>

#include "services/analytics/AnalyticEvent.h"
#include "services/analytics/AnalyticsKeys.h"

/// One entry of the registry. Lookups go by `value`; `key` is only a label.
template <class Item>
struct AnalyticItemInfo {
    std::string key;
    std::shared_ptr<Item> item;
    std::string value;
};

using AnalyticsEventInfo = AnalyticItemInfo<Tessavo::Analytics::AnalyticEvent>;
using FloatParamInfo = AnalyticItemInfo<Tessavo::Analytics::AnalyticEventFloatParam>;
using IntParamInfo = AnalyticItemInfo<Tessavo::Analytics::AnalyticEventIntParam>;
using StringParamInfo = AnalyticItemInfo<Tessavo::Analytics::AnalyticEventStringParam>;

/// Finds events and parameters by key. A missing key gives an empty pointer.
struct EventData {
    /// The id under which the container holds the app's registry.
    static constexpr const char* MAIN_SCENE_ID = "main_scene";

    std::vector<AnalyticsEventInfo> analyticEvents;
    std::vector<FloatParamInfo> floatParams;
    std::vector<IntParamInfo> intParams;
    std::vector<StringParamInfo> stringParams;

    std::shared_ptr<Tessavo::Analytics::AnalyticEvent> GetEventByKey(EventKey key) const;
    std::shared_ptr<Tessavo::Analytics::AnalyticEventFloatParam> GetFloatParamByKey(FloatKey key) const;
    std::shared_ptr<Tessavo::Analytics::AnalyticEventIntParam> GetIntParamByKey(IntKey key) const;
    std::shared_ptr<Tessavo::Analytics::AnalyticEventStringParam> GetStringParamByKey(TextKey key) const;
};
