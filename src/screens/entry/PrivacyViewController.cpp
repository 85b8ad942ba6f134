/*
 * Shows the privacy policy when it is due, and records the answer. Start puts up either the policy
 * or the loading block, and each button saves its choice in the module before it sends the hide
 * event. A failed save is shown or logged, but does not hold that event back.
 */
#include "screens/entry/PrivacyViewController.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "screens/popups/NativePopupController.h"

namespace Brenquil::Controller {

void PrivacyViewController::Accept_OnClick() {
    const auto saved = privacyPolicyModule->SetIsToAcceptPrivacyPolicy(true);
    if (!saved) NativePopupController::ShowNotSaved("Settings/analytics_not_saved", saved);
    hideScreenEvent->SendEvent();
}

void PrivacyViewController::Decline_OnClick() {
    if (privacyPolicyModule) {
        if (const auto kept = privacyPolicyModule->KeepRefusal(); !kept) Engine::Log::Error("{}", kept.Error());
    }
    hideScreenEvent->SendEvent();
}

void PrivacyViewController::Inject(Engine::Container& container) {
    privacyPolicyModule = container.Find<Analytics::PrivacyPolicy::PrivacyPolicyModule>();
}

void PrivacyViewController::Start() {
    // Taken before the flag below is cleared, so IsDue still runs with its old value.
    const bool isDue = IsDue(privacyPolicyModule);
    IsFirstShowingInSession = false;
    if (isDue) {
        showScreenEvent->SendEvent();
        // The privacy link is the first argument and the terms link the second, an order that each
        // translation has to match.
        mainText->SetText(Engine::Localization::Format(keyLocalization, linkCollector->PrivacyPolicyLink(),
                                                       linkCollector->TermsAndConditionsLink()));
    }
    policyCanvas->SetActive(isDue);
    // Where there is a loading block, it is on exactly when the policy is off.
    if (loadingBlock) loadingBlock->SetActive(!isDue);
}

}  // namespace Brenquil::Controller
