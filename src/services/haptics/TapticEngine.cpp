/*
 * Decides in Initialize whether the device offers all the listed patterns, and lets PlayVibration
 * through only on that answer. The flag starts false, so a call to play before Initialize does
 * nothing. IsVibrationAvailable takes no notice of the flag and asks the device directly.
 */
#include "services/haptics/TapticEngine.h"

#include "app/debug/AppDebugModes.h"
#include "app/values/Extension.h"
#include "services/haptics/LLVibrationManager.h"

namespace Brenquil::VibrationPlugin::DI {
namespace {

using namespace Tessavo::ApplicationUtils;
using enum VibrationType;

constexpr DebugTopic LOG{AppDebugModes::COMMON};

// The support check walks this table alone, so a pattern left out of it does not count towards the
// answer.
constexpr Extension::EnumName<VibrationType> PATTERNS[] = {
    {Standard, "Standard"},
    {Alert, "Alert"},
    {Peek, "Peek"},
    {Pop, "Pop"},
    {Cancel, "Cancel"},
    {TryAgain, "TryAgain"},
    {Failed, "Failed"},
    {NotificationSuccess, "NotificationSuccess"},
    {NotificationWarning, "NotificationWarning"},
    {NotificationError, "NotificationError"},
    {ImpactLight, "ImpactLight"},
    {ImpactMedium, "ImpactMedium"},
    {ImpactHeavy, "ImpactHeavy"},
    {Selection, "Selection"},
};

}  // namespace

void TapticEngine::Initialize() {
    LLVibrationManager::Initialize(*device.vibration);
    isNeedTapticOnDevice = CheckIsDeviceSupportAllVibrations();
    LOG("CheckIsDeviceSupportAllVibrations : {}", isNeedTapticOnDevice);
}

void TapticEngine::PlayVibration(VibrationType type) const {
    if (isNeedTapticOnDevice) LLVibrationManager::PlayVibration(*device.vibration, type);
}

bool TapticEngine::IsVibrationAvailable(VibrationType type) const {
    return LLVibrationManager::IsVibrationAvailable(*device.vibration, type);
}

// Stops at the first gap: if Peek is missing, Pop and those after it are not asked.
bool TapticEngine::CheckIsDeviceSupportAllVibrations() const {
    for (const auto& pattern : PATTERNS) {
        if (IsVibrationAvailable(pattern.value)) continue;
        LOG("Can't available: {}", pattern.name);
        return false;
    }
    return true;
}

}  // namespace Brenquil::VibrationPlugin::DI
