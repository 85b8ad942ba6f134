#pragma once

#include "engine/di/Container.h"

class SlimeScreenShotMaker;

/// For a scene that has a trigger host and a share screen.
struct ShareInstaller {
    Engine::Template<SlimeScreenShotMaker> captureTemplate;

    void InstallBindings(Engine::Container& container) const;
};

/// The sharing of the app's link, and the list of the triggers that it unlocks.
struct ShareAppInstaller {
    void InstallBindings(Engine::Container& container) const;
};
