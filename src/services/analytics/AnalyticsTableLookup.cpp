/*
 * Builds the table of events and parameters on first use and answers lookups from it. Registry
 * runs DefineAll, whose Define calls fill the lists, with Of finding or making each parameter;
 * later calls reuse the finished lists. The lookups return shared objects, so a value written by
 * one caller is seen by the events that carry the parameter. Check compares the lists with the
 * declared keys.
 */
#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "services/analytics/AnalyticsTable.h"

using namespace Tessavo::Analytics;

namespace {

/// Only a key made outside AnalyticsKeys.h can miss its row.
template <class Item>
std::shared_ptr<Item> OrStray(std::shared_ptr<Item> found, std::string_view name) {
    if (found) return found;
    Engine::Log::Error("The analytics table has no \"{}\" of that kind", name);
    // The caller gets a usable object rather than null, but a new one at each call, and it is not
    // added to the table, so AllEvents does not list it.
    return std::make_shared<Item>(std::string(name));
}

template <class Item>
std::shared_ptr<Item> FindOrAdd(std::vector<AnalyticItemInfo<Item>>& entries, std::string_view name) {
    for (const auto& entry : entries) {
        if (entry.value == name) return entry.item;
    }
    const std::string text(name);
    // The pointer is returned by value, since a later emplace_back may move the entries.
    return entries.emplace_back(text, std::make_shared<Item>(text), text).item;
}

template <class Item>
size_t CountOf(const std::vector<AnalyticItemInfo<Item>>& entries, std::string_view name) {
    return size_t(std::ranges::count(entries, name, &AnalyticItemInfo<Item>::value));
}

}  // namespace

std::shared_ptr<AnalyticEvent> AnalyticsTable::Event(EventKey key) {
    return OrStray(Registry()->GetEventByKey(key), key.name);
}

std::shared_ptr<AnalyticEventIntParam> AnalyticsTable::IntParam(IntKey key) {
    return OrStray(Registry()->GetIntParamByKey(key), key.name);
}

std::shared_ptr<AnalyticEventFloatParam> AnalyticsTable::FloatParam(FloatKey key) {
    return OrStray(Registry()->GetFloatParamByKey(key), key.name);
}

std::shared_ptr<AnalyticEventStringParam> AnalyticsTable::StringParam(TextKey key) {
    return OrStray(Registry()->GetStringParamByKey(key), key.name);
}

// Gives a new vector at each call, holding the same event objects in row order.
AnalyticEvents AnalyticsTable::AllEvents() {
    AnalyticEvents events;
    for (const auto& entry : Registry()->analyticEvents) events.push_back(entry.item);
    return events;
}

const std::shared_ptr<EventData>& AnalyticsTable::Registry() {
    // The static is built once, even if several threads make the first call together. The registry
    // outlives the local table, which serves only to run DefineAll.
    static const std::shared_ptr<EventData> registry = [] {
        AnalyticsTable table;
        table.DefineAll();
        return table.registry;
    }();
    return registry;
}

Engine::Result<> AnalyticsTable::Check() {
    const EventData& rows = *Registry();
    for (const EventKey key : Events::ALL) {
        if (const size_t count = CountOf(rows.analyticEvents, key.name); count != 1)
            return Engine::Failure{fmt::format("The analytics table has {} rows for \"{}\"", count, key.name)};
    }
    // Each declared key has one row by now, so an extra row shows in the size: keys A and B with
    // rows A, B and X give 3 against 2.
    if (rows.analyticEvents.size() != std::size(Events::ALL))
        return Engine::Failure{"The analytics table has a row that no declared key names"};

    size_t parameters = 0;
    for (const AnyParamKey& key : Params::ALL) {
        const auto [name, count] = std::visit(
            [&rows](auto key) -> std::pair<std::string_view, size_t> {
                using Item = typename decltype(key)::Item;
                // Counts only in the list of the key's own kind. A kind added to AnyParamKey needs
                // a branch here and in Of.
                if constexpr (std::is_same_v<Item, AnalyticEventIntParam>)
                    return {key.name, CountOf(rows.intParams, key.name)};
                if constexpr (std::is_same_v<Item, AnalyticEventFloatParam>)
                    return {key.name, CountOf(rows.floatParams, key.name)};
                if constexpr (std::is_same_v<Item, AnalyticEventStringParam>)
                    return {key.name, CountOf(rows.stringParams, key.name)};
            },
            key);
        if (count != 1)
            return Engine::Failure{fmt::format("The analytics table has \"{}\" {} times as its kind", name, count)};
        parameters += count;
    }
    if (rows.intParams.size() + rows.floatParams.size() + rows.stringParams.size() != parameters)
        return Engine::Failure{"The analytics table has a parameter that no declared key names"};
    return {};
}

void AnalyticsTable::Define(EventKey key, std::initializer_list<AnyParamKey> parameters) {
    AnalyticEvent::Params made;
    for (const AnyParamKey& parameter : parameters) made.push_back(Of(parameter));
    const std::string name(key.name);
    // Appends without looking for an earlier row of that name; a repeated row makes Check count 2.
    registry->analyticEvents.emplace_back(name, std::make_shared<AnalyticEvent>(name, std::move(made)), name);
}

AnalyticsTable::Param AnalyticsTable::Of(const AnyParamKey& key) {
    return std::visit(
        [this](auto key) -> Param {
            using Item = typename decltype(key)::Item;
            // The typed pointer converts to Param and still shares the one object.
            if constexpr (std::is_same_v<Item, AnalyticEventIntParam>) return FindOrAdd(registry->intParams, key.name);
            if constexpr (std::is_same_v<Item, AnalyticEventFloatParam>)
                return FindOrAdd(registry->floatParams, key.name);
            if constexpr (std::is_same_v<Item, AnalyticEventStringParam>)
                return FindOrAdd(registry->stringParams, key.name);
        },
        key);
}
