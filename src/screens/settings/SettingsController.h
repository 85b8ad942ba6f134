/*
 * Connects the shared settings controls to their services on injection, and on waking brings the
 * sliders and the vibration row in line with the stored settings.
 */
#pragma once

#include "screens/home/IEditorButtonImplementer.h"
#include "screens/settings/SettingsControls.h"

/// The settings, as a tab of the home scene.
class SettingsController final : public Engine::Component,
                                 public SettingsControls,
                                 public Velmora::GUI::IEditorButtonImplementer {
public:
    void Init() {
        CheckSliderValues();
        CheckVibro();
    }

private:
    void Inject(Engine::Container& container) override { Connect(container, this); }
    // `Init` reads the consent module that `Connect` stores, so injection has to come first.
    void Awake() override { Init(); }
};
