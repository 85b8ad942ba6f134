/*
 * A popup that leaves the sharing itself to its owner and only reports the wish for it.
 */
#pragma once

#include "engine/ui/Button.h"
#include "screens/windows/BaseGUIControl.h"

namespace Tessavo::Network {
class NetworkController;
}

/// Offers to share the app's link.
class ShareAppPopup final : public BaseGUIPopup {
public:
    // Runs on a click on the share button, provided the internet is reachable.
    Engine::Callback<> OnShareButtonClick;

    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Button> shareButton;
    AnalyticEvent closeButtonClick;
    AnalyticEvent shareButtonClick;

private:
    void Inject(Engine::Container& container) override;
    void Awake() override;

    // Null until Inject, which has to come before the first click.
    Tessavo::Network::NetworkController* networkController = nullptr;
};
