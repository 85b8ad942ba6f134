/*
 * When the component starts, parses the assigned catalogue text and logs a C++ constant
 * declaration for each record, in catalogue order, as one message.
 */
#include "content/catalogue/ParserTriggerNameFromConfig.h"

#include "content/catalogue/TriggersDataConfig.h"
#include "engine/core/Log.h"

void ParserTriggerNameFromConfig::Start() {
    const auto config = TriggersDataConfig::Parse(textAsset->bytes);
    if (!config) return Engine::Log::Error("{}", config.Error());
    std::string lines;
    for (const TriggerSettingsDTO& record : config->triggerSettings) {
        std::string name = record.Id;
        // The cast keeps a negative char out of toupper, where it would be undefined behaviour.
        for (char& letter : name) letter = char(std::toupper(static_cast<unsigned char>(letter)));
        lines += fmt::format("static constexpr const char* {} = \"{}\";\n", name, record.Id);
    }
    Engine::Log::Info("{}", lines);
}
