/*
 * Turns button clicks and the permission answer into static events, so that the screens need not
 * know what follows them. The second step requests access on a click, but moves on only when the
 * answer arrives.
 */
#include "social/invite/InviteFriendsSteps.h"

#include "services/analytics/AnalyticEvent.h"
#include "social/contacts/AddressBookController.h"
#include "social/contacts/MessagingController.h"

void InviteFriendsMessage::OnEnable() {
    // Without a ready SIM the whole button object is switched off and no click handler is added.
    if (!MessagingController::IsSendingMessageAvailable(*device->telephony)) return Object().SetActive(false);
    Object().Get<Engine::Button>()->onClick.Add(this, [] { OnClick.Raise(); });
}

void InviteFriendsFirstStep::Awake() {
    inviteFriendsButton->onClick.Add(this, [this] {
        AcceptButtonClickEvent.Raise();
        inviteFriendsAnalyticEvent->SendEvent();
    });
    closeButton->onClick.Add(this, [this] {
        CloseButtonClickEvent.Raise();
        closeAnalyticEvent->SendEvent();
    });
}

void InviteFriendsSecondStep::Awake() {
    applyButton->onClick.Add(this, [this] {
        AddressBookController::RequestAccess(*device->permissions);
        turnOnNotificationsAnalyticEvent->SendEvent();
    });
    closeButton->onClick.Add(this, &InviteFriendsSecondStep::Close);
}

void InviteFriendsSecondStep::OnEnable() {
    AddressBookController::OnPermissionRequestResultReceived.Add(
        this, [this](bool granted) { granted ? TurnOnNotificationsButtonClickEvent.Raise() : Close(); });
}

void InviteFriendsSecondStep::OnDisable() {
    AddressBookController::OnPermissionRequestResultReceived.Remove(this);
}

void InviteFriendsSecondStep::Close() {
    CloseButtonClickEvent.Raise();
    closeAnalyticEvent->SendEvent();
}
