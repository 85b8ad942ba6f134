/*
 * Binds `TimeManager` as a new component that goes by the same name.
 */
#pragma once

#include "app/clock/TimeManager.h"
#include "engine/di/Container.h"

struct TimeInstaller {
    void InstallBindings(Engine::Container& container) const {
        container.BindNewComponent<Tessavo::Time::TimeManager>("TimeManager");
    }
};
