/*
 * Steers the invite flow by listening to the static events of its screens and deciding what
 * follows. Accepting the first step branches on the contacts permission: to the picker, to the
 * explanation before the system's question, or to a popup leading to the settings. Closing the
 * second step, or the third with nothing sent, returns to the first. Closing the first, or the
 * third after sending, leaves the flow in a way that depends on the active scene.
 */
#include "social/invite/InviteFriendsController.h"

#include "app/state/GameConstants.h"
#include "engine/di/Scenes.h"
#include "platform/device/Device.h"
#include "social/contacts/AddressBookController.h"
#include "social/invite/InviteFriendsSteps.h"
#include "social/invite/InviteFriendsThirdStep.h"

namespace Scenes = Engine::Scenes;

void InviteFriendsController::OnEnable() {
    using Self = InviteFriendsController;
    // The events are static and outlive this component, so each subscription here needs its
    // counterpart in OnDisable.
    InviteFriendsMessage::OnClick.Add(this, &Self::ShowInviteFirstStep);
    InviteFriendsFirstStep::AcceptButtonClickEvent.Add(this, &Self::InviteFriendsFirstStep_AcceptButtonClickEvent);
    InviteFriendsFirstStep::CloseButtonClickEvent.Add(this, [this] { LeaveFlow(ScreenTypes::InviteFriendsStep1); });
    InviteFriendsSecondStep::TurnOnNotificationsButtonClickEvent.Add(this, &Self::ShowInviteThirdStep);
    InviteFriendsSecondStep::CloseButtonClickEvent.Add(this, &Self::ShowInviteFirstStep);
    InviteFriendsThirdStep::CloseButtonClickEvent.Add(this, &Self::InviteFriendsThirdStep_CloseButtonClickEvent);
}

void InviteFriendsController::OnDisable() {
    InviteFriendsMessage::OnClick.Remove(this);
    InviteFriendsFirstStep::AcceptButtonClickEvent.Remove(this);
    InviteFriendsFirstStep::CloseButtonClickEvent.Remove(this);
    InviteFriendsSecondStep::TurnOnNotificationsButtonClickEvent.Remove(this);
    InviteFriendsSecondStep::CloseButtonClickEvent.Remove(this);
    InviteFriendsThirdStep::CloseButtonClickEvent.Remove(this);
}

void InviteFriendsController::ShowInviteThirdStep() {
    // The screen is shown before Init, whose read answers through an event that the screen
    // subscribes to in its OnEnable.
    if (auto* step = guiManagerBase->ShowScreen<InviteFriendsThirdStep>(ScreenTypes::InviteFriendsStep3, false))
        step->Init();
}

void InviteFriendsController::GetContactsAccess() {
    auto* popup = guiManagerBase->ShowPopup<ContactsAccessPopup>(PopupTypes::ContactAccess);
    if (!popup) return;
    // Only a true answer opens the settings; a false one does nothing here.
    popup->RegisterCallback({this, [this](bool opens) {
                                 if (opens) device->permissions->OpenAppSettings();
                             }});
}

bool InviteFriendsController::IsOnBoardingScene() {
    const std::string& scene = Scenes::ActiveName();
    return scene == GameConstants::ONBOARDING_SCENE || scene == GameConstants::ONBOARDING_SCENE_UPDATE;
}

bool InviteFriendsController::IsSlimeCreationScene() {
    return Scenes::ActiveName() == GameConstants::SLIME_CREATION_SCENE;
}

void InviteFriendsController::ShowPrivacyPolicyScene() {
    Scenes::Load(GameConstants::PRIVACY_POLICY_SCENE);
}

void InviteFriendsController::InviteFriendsFirstStep_AcceptButtonClickEvent() {
    // Read anew at each click, since the permission can have been changed in the settings in the
    // meantime.
    switch (AddressBookController::GetAuthorizationStatus(*device->permissions)) {
        case ABAuthorizationStatus::AUTHORIZED: return ShowInviteThirdStep();
        case ABAuthorizationStatus::NOT_DETERMINED: return ShowInviteSecondStep();
        case ABAuthorizationStatus::DENIED:
        case ABAuthorizationStatus::RESTRICTED: return GetContactsAccess();
    }
}

void InviteFriendsController::InviteFriendsThirdStep_CloseButtonClickEvent(bool messageSent) {
    messageSent ? LeaveFlow(ScreenTypes::InviteFriendsStep3) : ShowInviteFirstStep();
}

// In an onboarding scene the flow goes on to the privacy policy, whichever step was closed. In the
// slime creation scene only the given step is hidden, so it must be the one on display. Elsewhere
// the previous screen returns.
void InviteFriendsController::LeaveFlow(ScreenTypes closedStep) {
    if (IsOnBoardingScene()) return ShowPrivacyPolicyScene();
    if (IsSlimeCreationScene()) return guiManagerBase->HideScreen(closedStep, false);
    guiManagerBase->ShowPreviousScreen();
}
