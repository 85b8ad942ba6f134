#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/Template.h"

/// The effects that can be laid over a trigger.
struct EffectsData {
    /// Stored as integers.
    enum class EffectsType {
        None,
        WetScratch,
        IceScratch,
        Whisper,
        WhisperKid,
        WhisperMen,
        WhisperCyber,
        WhisperPhrases,
        BubbleWrap,
        PromoPopup
    };

    struct EffectContainer {
        Engine::Template<Engine::SceneObject> prefab;
        EffectsType effectsType = EffectsType::None;
        bool is2DCanvasEffect = false;
    };

    std::vector<EffectContainer> effectContainers;

    /// The first of that type, or an empty one.
    EffectContainer EffectPrefabForEffectType(EffectsType type) const {
        const auto found = std::ranges::find(effectContainers, type, &EffectContainer::effectsType);
        return found == effectContainers.end() ? EffectContainer() : *found;
    }
};
