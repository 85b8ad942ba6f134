#pragma once

#include "engine/core/Lifetime.h"
#include "platform/device/Device.h"
#include "platform/device/Vibration.h"

namespace Brenquil::VibrationPlugin::DI {

/// Plays haptic patterns, but only on a device that has every one of them.
class TapticEngine : public Engine::Tracked {
public:
    explicit TapticEngine(Platform::Device& device) : device(device) {}

    void Initialize();

    bool IsNeedTapticOnDevice() const { return isNeedTapticOnDevice; }
    void PlayVibration(VibrationType type) const;
    bool IsVibrationAvailable(VibrationType type) const;

private:
    bool CheckIsDeviceSupportAllVibrations() const;

    Platform::Device& device;
    bool isNeedTapticOnDevice = false;
};

}  // namespace Brenquil::VibrationPlugin::DI
