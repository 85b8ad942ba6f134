#pragma once

#include <string>

#include "content/settings/TriggerSettings.h"
#include "play/decoration/PrefabsPreset.h"

/// Describes one slime material, with the decorations and the sound that go with it.
struct MaterialSettingsBase {
    std::string itemName;
    Velmora::Scripts::Decoration::Settings::PieceDecorationsBasePreset pieceDecorationsPreset;
    std::string openingSound;
    Eq musicSettings;

    virtual ~MaterialSettingsBase() = default;

    /// The name in lower case, with each "+" spelt out.
    virtual std::string GetId() const;
};
