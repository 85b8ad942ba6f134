#pragma once

#include "engine/core/Event.h"

namespace Brenquil::Analytics::PrivacyPolicy {

/// The user's consent to analytics: on until switched off. Every instance speaks of the same stored flag.
class PrivacyPolicyModule : public Engine::Tracked {
public:
    static inline Engine::Event<bool> AcceptPrivacyPolicyValueUpdated;

    void Initialize();

    bool IsToAcceptPrivacyPolicy() const;
    /// Raises the event even when nothing changes.
    void SetIsToAcceptPrivacyPolicy(bool isAccepted);

    void OnAcceptPrivacyPolicyValueUpdated(bool isAccepted) { AcceptPrivacyPolicyValueUpdated.Raise(isAccepted); }
};

}  // namespace Brenquil::Analytics::PrivacyPolicy
