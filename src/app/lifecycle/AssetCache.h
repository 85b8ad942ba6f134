#pragma once

#include "engine/assets/Resources.h"
#include "engine/core/Event.h"

/// The decoded assets that are kept only in case they are wanted again.
struct AssetCache {
    /// Tells whoever holds bundles open to empty them too.
    static inline Engine::Event<> Clearing;

    static void Clear() {
        Clearing.Raise();
        Engine::Resources::UnloadUnused();
    }
};
