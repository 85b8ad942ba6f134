/*
 * Binds the localization sync, which is made from the `ConfigReader` that `ModulesInstaller`
 * binds, so it relies on both.
 */
#pragma once

#include "content/config/ConfigReader.h"
#include "engine/di/Container.h"
#include "services/localization/LocalizationSync.h"

namespace Brenquil::Localization {

struct LocalizationInstaller {
    void InstallBindings(Engine::Container& container) const {
        container.Bind<LocalizationSync, Tessavo::ApplicationUtils::ConfigReader>();
    }
};

}  // namespace Brenquil::Localization
