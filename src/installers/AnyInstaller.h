/*
 * Wraps an installer of any type in one copyable callable, so that different installers can share
 * a list. An empty one does nothing when called.
 */
#pragma once

#include <functional>

#include "engine/di/Container.h"

/// Holds an installer of any type, or none.
class AnyInstaller {
public:
    AnyInstaller() = default;
    // The default argument rules out types without an InstallBindings, which must be const and
    // take a container.
    template <class Installer, class = decltype(&Installer::InstallBindings)>
    AnyInstaller(Installer installer)
        : install([installer](Engine::Container& container) { installer.InstallBindings(container); }) {}

    void operator()(Engine::Container& container) const {
        if (install) install(container);
    }

private:
    std::function<void(Engine::Container&)> install;
};
