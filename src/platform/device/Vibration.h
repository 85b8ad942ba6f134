#pragma once

namespace Brenquil::VibrationPlugin {

/// Haptic patterns. The numbers are stored in trigger settings and saved slimes.
enum class VibrationType {
    None = 0,
    Standard = 1,
    Alert = 2,
    Peek = 10,
    Pop = 11,
    Cancel = 12,
    TryAgain = 13,
    Failed = 14,
    NotificationSuccess = 100,
    NotificationWarning = 101,
    NotificationError = 102,
    ImpactLight = 103,
    ImpactMedium = 104,
    ImpactHeavy = 105,
    Selection = 106,
};

}  // namespace Brenquil::VibrationPlugin

namespace Platform {

class IVibration {
public:
    using Type = Brenquil::VibrationPlugin::VibrationType;

    virtual ~IVibration() = default;

    virtual void Initialize() {}
    virtual bool IsAvailable(Type type) const = 0;
    virtual void Play(Type type) = 0;
};

/// A desktop has no motor.
class NoVibration final : public IVibration {
public:
    bool IsAvailable(Type) const override { return false; }
    void Play(Type) override {}
};

}  // namespace Platform
