#pragma once

#include "engine/assets/TextAsset.h"
#include "engine/scene/Component.h"

/// An authoring aid: logs a catalogue's ids as the constants of TriggerNames.h.
class ParserTriggerNameFromConfig final : public Engine::Component {
public:
    std::shared_ptr<Engine::TextAsset> textAsset;

private:
    void Start() override;
};
