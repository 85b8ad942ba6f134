#pragma once

#include "engine/di/Container.h"
#include "screens/selection/SelectTriggerController.h"

/// The gate of a scene that lists triggers.
struct SelectTriggerControllerInstaller {
    SelectTriggerController::Settings settings;

    void InstallBindings(Engine::Container& container) const;
};
