#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/windows/BaseGUIControl.h"

/// Asks whether to download a toy. Whoever shows it also closes it.
class BundleDownloadPopup final : public BaseGUIPopup {
public:
    Engine::Ref<Engine::Text> bundleInfoText;
    Engine::Ref<Engine::Button> downloadButton;
    Engine::Ref<Engine::Button> cancelButton;

    Engine::Callback<bool> OnPopupClose;

    void Activate(bool isImmediately, Engine::Callback<> callback) override;
    /// The size is in bytes.
    void SetBundleInfoText(const std::string& triggerName, float triggerSize);

private:
    void Awake() override;
};
