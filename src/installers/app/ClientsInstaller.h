#pragma once

#include <string>

#include "engine/di/Container.h"

/// The outside services' clients in their Linux forms. Each is made when an adapter first needs it.
struct ClientsInstaller {
    std::string storageUrl;
    std::string analyticsUrl;  ///< Empty to keep events on this machine.
    std::string deepLink;

    void InstallBindings(Engine::Container& container) const;
};
