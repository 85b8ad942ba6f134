/*
 * Applies the stored animation variant in Awake, then reports it.
 */
#include "screens/widgets/BaseAnimation.h"

#include "app/preferences/AppPlayerPrefs.h"

using Tessavo::ApplicationUtils::AppPlayerPrefs;

namespace {

constexpr const char* KEY = "OnBrdAn";
constexpr std::string_view VARIANT_ON = "1";
constexpr std::string_view VARIANT_OFF = "0";

}  // namespace

void BaseAnimation::Awake() {
    if (!AppPlayerPrefs::HasKey(KEY)) return;
    const std::string variant = AppPlayerPrefs::GetString(KEY);
    // Another stored value leaves the flag and the parameter as they were, but the event is still
    // sent. With nothing stored, none is.
    if (variant == VARIANT_ON || variant == VARIANT_OFF) {
        playAnimation = variant == VARIANT_ON;
        if (behaviour_id) behaviour_id->Value = variant;
    }
    if (animationOnboardingAnalyticEvent) animationOnboardingAnalyticEvent->SendEvent();
}
