#pragma once

#include "play/host/TriggerBase.h"

namespace Engine {
class Image;
}
struct TriggerSettings;

/// The trigger object of a picture toy.
class Background final : public TriggerBase {
public:
    Engine::Ref<Engine::Image> backgroundImage;

    /// The settings are those of a picture.
    void InitWithTriggerSettings(const TriggerSettings& settings);
};
