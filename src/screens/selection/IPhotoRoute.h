#pragma once

#include <functional>
#include <memory>

#include "engine/core/Callback.h"

class DataCommutator;
class GUIManagerBase;

namespace Tessavo::Analytics {
class AnalyticEvent;
}

/// What the gate needs in order to take the photo slime through its photo pick.
class IPhotoRoute {
public:
    /// What the gate hands over when it first needs the route.
    struct Needs {
        GUIManagerBase& guiManager;
        DataCommutator& dataCommutator;
        std::shared_ptr<Tessavo::Analytics::AnalyticEvent> photoTriggerSelectEvent;
        Engine::Callback<bool> onPhotoAvailabilityChanged;
    };

    /// Gives a route that is ready for use. It lives as long as the gate.
    using Factory = std::function<std::unique_ptr<IPhotoRoute>(const Needs&)>;

    virtual ~IPhotoRoute() = default;

    /// `callback` gets true once a photo is on the slime.
    virtual void TryToOpenPhoto(Engine::Callback<bool> callback) = 0;
    virtual bool IsPhotoAvailable() = 0;
};
