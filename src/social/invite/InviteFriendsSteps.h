#pragma once

#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "platform/device/Device.h"
#include "screens/popups/SettingsAccessPopup.h"

/// The home screen's invite button, shown only on a device that can send a text message.
class InviteFriendsMessage final : public Engine::Component {
public:
    static inline Engine::Event<> OnClick;

private:
    void Inject(Engine::Container& container) override { device = &container.Get<Platform::Device>(); }

    Platform::Device* device = nullptr;

    void OnEnable() override;
    void OnDisable() override { Object().Get<Engine::Button>()->onClick.Remove(this); }
};

/// The invitation to invite.
class InviteFriendsFirstStep final : public BaseGUIScreen {
public:
    static inline Engine::Event<> AcceptButtonClickEvent;
    static inline Engine::Event<> CloseButtonClickEvent;

    Engine::Ref<Engine::Button> inviteFriendsButton;
    Engine::Ref<Engine::Button> closeButton;
    AnalyticEvent inviteFriendsAnalyticEvent;
    AnalyticEvent closeAnalyticEvent;

private:
    void Awake() override;
};

/// Says why the contacts are wanted, before the system asks.
class InviteFriendsSecondStep final : public BaseGUIScreen {
public:
    /// Access was granted.
    static inline Engine::Event<> TurnOnNotificationsButtonClickEvent;
    static inline Engine::Event<> CloseButtonClickEvent;

    Engine::Ref<Engine::Button> applyButton;
    Engine::Ref<Engine::Button> closeButton;
    AnalyticEvent turnOnNotificationsAnalyticEvent;
    AnalyticEvent closeAnalyticEvent;

private:
    void Inject(Engine::Container& container) override { device = &container.Get<Platform::Device>(); }

    Platform::Device* device = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Close();
};

class ContactsAccessPopup final : public SettingsAccessPopup {};
