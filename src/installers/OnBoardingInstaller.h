/*
 * Binds the haptics engine and the sound bundles for the onboarding scene, both eagerly, from the
 * device and the bundles manager.
 */
#pragma once

#include "content/bundles/BundlesManager.h"
#include "content/bundles/FmodBundles.h"
#include "engine/di/Container.h"
#include "services/haptics/TapticEngine.h"

struct OnBoardingInstaller {
    void InstallBindings(Engine::Container& container) const {
        container.Bind<Brenquil::VibrationPlugin::DI::TapticEngine, Platform::Device>().Eager();
        container.Bind<FmodBundles, Tessavo::BundlesSystem::BundlesManager>().Eager();
    }
};
