#pragma once

#include "content/settings/MeshDeformerSettings.h"
#include "engine/core/Json.h"

/// A member that is missing or of the wrong type keeps the value of a new record.
MeshDeformerSettings ReadDeformerSettings(const Engine::Json& json);
Engine::Json WriteDeformerSettings(const MeshDeformerSettings& settings);
