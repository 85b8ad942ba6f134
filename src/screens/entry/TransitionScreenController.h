#pragma once

#include "engine/scene/Component.h"
#include "services/analytics/AnalyticEvent.h"

namespace Brenquil::Analytics::FacebookPlugin {
class FacebookModule;
}
namespace Brenquil::Analytics::PrivacyPolicy {
class PrivacyPolicyModule;
}
namespace Tessavo::Network {
class NetworkController;
}

/// Runs the entry scene: waits for the privacy notice and the install's deep link, and then loads the next scene.
/// It must start before the privacy view, whose first-showing flag it reads.
class TransitionScreenController final : public Engine::Component {
public:
    std::shared_ptr<Tessavo::Analytics::AnalyticEvent> finishInitModulesEvent;
    std::shared_ptr<Tessavo::Analytics::AnalyticEventIntParam> secondsCountParam;

    /// The deep-link value that chooses an onboarding scene, and what it reads for each.
    std::string key;
    std::string variantForFirstScene;
    std::string variantForSecontScene;
    std::shared_ptr<Tessavo::Analytics::AnalyticEvent> choiseOnboardingSceneEvent;
    std::shared_ptr<Tessavo::Analytics::AnalyticEventStringParam> id_behaviour;

    void ButtonOnClick() { LaunchNextScene(); }
    void LaunchNextScene();

private:
    static constexpr double DEEP_LINK_WAIT_SECONDS = 2.5;

    void Inject(Engine::Container& container) override;
    void Awake() override;
    void Start() override;

    Engine::Routine LoadNextScene();
    bool IsDeepLinkOnItsWay() const;
    std::string ChooseOnboardingScene();

    Brenquil::Analytics::PrivacyPolicy::PrivacyPolicyModule* privacyPolicyModule = nullptr;  ///< May be absent.
    Brenquil::Analytics::FacebookPlugin::FacebookModule* facebookModule = nullptr;           ///< Likewise.
    Tessavo::Network::NetworkController* networkController = nullptr;
    bool isLeaving = false;
};
