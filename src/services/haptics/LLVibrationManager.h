/*
 * Forwards each call to the vibration object that the caller passes in; it keeps no state, so the
 * caller must keep that object alive.
 */
#pragma once

#include "platform/device/Vibration.h"

namespace Brenquil::VibrationPlugin {

/// The device's vibration back end.
struct LLVibrationManager {
    static void Initialize(Platform::IVibration& vibration) { vibration.Initialize(); }
    static void PlayVibration(Platform::IVibration& vibration, VibrationType type) { vibration.Play(type); }
    static bool IsVibrationAvailable(Platform::IVibration& vibration, VibrationType type) {
        return vibration.IsAvailable(type);
    }
};

}  // namespace Brenquil::VibrationPlugin
