#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

/// Shows where a picture will be shared: to the social network's app, or through the share sheet.
class ShareButton final : public Engine::Component {
public:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> fbSharingLogo;
    Engine::Ref<Engine::Image> nativeSharingLogo;

    Engine::Event<> OnClick;

    void UpdateImage(bool isFacebookAvailible) {
        fbSharingLogo->Object().SetActive(isFacebookAvailible);
        nativeSharingLogo->Object().SetActive(!isFacebookAvailible);
    }

private:
    void Awake() override {
        button->onClick.Add(this, [this] { OnClick.Raise(); });
    }
};
