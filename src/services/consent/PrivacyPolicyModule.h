#pragma once

#include "engine/core/Event.h"
#include "engine/core/Result.h"

namespace Brenquil::Analytics::PrivacyPolicy {

/// The user's consent to analytics: on until switched off. Every instance speaks of the same stored flag.
/// A flag that cannot be read, or a choice that cannot be saved, counts as refused until the app starts again; a flag
/// that damage to the preferences took counts as refused until the person answers again.
class PrivacyPolicyModule : public Engine::Tracked {
public:
    static inline Engine::Event<bool> AcceptPrivacyPolicyValueUpdated;

    void Initialize();

    bool IsToAcceptPrivacyPolicy() const;
    /// Raises the event with the consent now in force, even when nothing changes. A choice that did not reach the
    /// disk fails, for the caller to tell the person.
    Engine::Result<> SetIsToAcceptPrivacyPolicy(bool isAccepted);
    /// Writes a refusal where no answer is stored, as after damage took it, so that it holds whatever comes of the
    /// damaged file's copy. An answer that is stored stays as it is.
    Engine::Result<> KeepRefusal();

    void OnAcceptPrivacyPolicyValueUpdated(bool isAccepted) { AcceptPrivacyPolicyValueUpdated.Raise(isAccepted); }
};

}  // namespace Brenquil::Analytics::PrivacyPolicy
