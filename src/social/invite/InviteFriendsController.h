/*
 * Declares the component that joins the invite screens into one flow: their events come in, and
 * screens, popups or scene changes go out through the GUI manager and the scene loader.
 */
#pragma once

#include "engine/di/Container.h"
#include "platform/device/Device.h"
#include "screens/windows/GUIManagerBase.h"

/// Leads through the three invite screens of its scene.
class InviteFriendsController final : public Engine::Component {
public:
    Engine::Ref<GUIManagerBase> guiManagerBase;

    void ShowInviteFirstStep() { guiManagerBase->ShowScreen(ScreenTypes::InviteFriendsStep1, false); }
    void ShowInviteSecondStep() { guiManagerBase->ShowScreen(ScreenTypes::InviteFriendsStep2, false); }
    void ShowInviteThirdStep();
    /// Offers the system's settings to someone who has refused the contacts.
    void GetContactsAccess();

    static bool IsOnBoardingScene();
    static bool IsSlimeCreationScene();
    static void ShowPrivacyPolicyScene();

private:
    void Inject(Engine::Container& container) override { device = &container.Get<Platform::Device>(); }

    // Set by Inject and needed for the permission check and for opening the settings.
    Platform::Device* device = nullptr;

    void OnEnable() override;
    void OnDisable() override;

    void InviteFriendsFirstStep_AcceptButtonClickEvent();
    void InviteFriendsThirdStep_CloseButtonClickEvent(bool messageSent);
    // Takes the step being closed, because one of the ways out hides that very screen.
    void LeaveFlow(ScreenTypes closedStep);
};
