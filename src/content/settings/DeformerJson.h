#pragma once

#include <string>

#include "content/settings/MeshDeformerSettings.h"
#include "engine/core/Json.h"

/// For settings from outside: the first member that is mistyped or too wild to simulate, with what is wrong with it,
/// or empty when the settings can be played. A missing number is fine, and takes the value of a new record.
std::string FaultInDeformerSettings(const Engine::Json& json);

/// A member that is missing or of the wrong type keeps the value of a new record.
MeshDeformerSettings ReadDeformerSettings(const Engine::Json& json);
Engine::Json WriteDeformerSettings(const MeshDeformerSettings& settings);
