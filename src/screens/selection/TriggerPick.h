#pragma once

#include "content/catalogue/TriggerUISettings.h"
#include "engine/core/Event.h"

using TriggerRecord = std::shared_ptr<TriggerUISettingsBase>;

/// A tapped trigger on its way to the gate, with the callback that learns whether it was selected.
using TriggerPickEvent = Engine::Event<const TriggerRecord&, Engine::Callback<bool>>;
using TriggerPickCallback = Engine::Callback<const TriggerRecord&, Engine::Callback<bool>>;
