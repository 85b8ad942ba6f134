#pragma once

#include "engine/scene/SceneObject.h"
#include "services/analytics/AnalyticEvent.h"
#include "services/consent/LinkCollector.h"
#include "services/consent/PrivacyPolicyModule.h"

namespace Engine {
class Text;
}

namespace Brenquil::Controller {

/// The privacy notice: shown at the first visit to the entry scene in a run, and only while consent is off.
class PrivacyViewController final : public Engine::Component {
public:
    static inline bool IsFirstShowingInSession = true;

    std::shared_ptr<Analytics::PrivacyPolicy::LinkCollector> linkCollector;
    Engine::Ref<Engine::SceneObject> policyCanvas;
    Engine::Ref<Engine::SceneObject> loadingBlock;  ///< May be empty.
    Engine::Ref<Engine::Text> mainText;
    /// The notice's term, in which {0} is the privacy link and {1} the terms link.
    std::string keyLocalization;
    std::shared_ptr<Tessavo::Analytics::AnalyticEvent> showScreenEvent;
    std::shared_ptr<Tessavo::Analytics::AnalyticEvent> hideScreenEvent;

    /// Whether the notice is to be shown, were its scene to start now. With no module it never is.
    static bool IsDue(const Analytics::PrivacyPolicy::PrivacyPolicyModule* module) {
        return module && !module->IsToAcceptPrivacyPolicy() && IsFirstShowingInSession;
    }

    void Accept_OnClick();
    void Decline_OnClick();

private:
    void Inject(Engine::Container& container) override;
    void Start() override;

    Analytics::PrivacyPolicy::PrivacyPolicyModule* privacyPolicyModule = nullptr;
};

}  // namespace Brenquil::Controller
