/*
 * Builds the list of built-in triggers from the "triggers_data" resource; without that resource
 * the list is empty, not null.
 */
#include "content/catalogue/TriggersData.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TextAsset.h"

std::shared_ptr<TriggersData> TriggersData::FromResources() {
    auto data = std::make_shared<TriggersData>();
    if (const auto ids = Engine::Resources::Load<Engine::JsonAsset>("triggers_data")) {
        for (const Engine::Json& id : *ids->value) {
            // Other entries are skipped, as get would throw on them.
            if (id.is_string()) data->triggerSettings.emplace_back(id.get<std::string>());
        }
    }
    return data;
}
