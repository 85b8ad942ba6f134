#pragma once

#include "platform/device/Device.h"
#include "platform/device/Vibration.h"

namespace Brenquil::VibrationPlugin {

/// The device's vibration back end.
struct LLVibrationManager {
    static void Initialize() { Platform::Device::vibration->Initialize(); }
    static void PlayVibration(VibrationType type) { Platform::Device::vibration->Play(type); }
    static bool IsVibrationAvailable(VibrationType type) { return Platform::Device::vibration->IsAvailable(type); }
};

}  // namespace Brenquil::VibrationPlugin
