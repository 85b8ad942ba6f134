/*
 * Reacts only to the start notices, so the particles already play while the window fades in and
 * are told to stop as soon as it begins to fade out.
 */
#pragma once

#include "engine/ui/ParticleSystem.h"
#include "screens/windows/IGUIComponent.h"

/// Plays particles for as long as its window shows.
class GUIParticleSystemComponent final : public Engine::Component, public IGUIComponent {
public:
    Engine::Ref<Engine::ParticleSystem> componentParticleSystem;

    void ChangeGUIComponentState(ComponentNotifyType componentNotifyType) override {
        if (componentNotifyType == ComponentNotifyType::StartShow) componentParticleSystem->Play();
        if (componentNotifyType == ComponentNotifyType::StartHide) componentParticleSystem->Stop();
    }
};
