/*
 * Fills contact rows and keeps each in one of three states: sent, checked or unchecked. A click
 * asks the chooser given to Init, and the row changes only if it agrees.
 */
#include "social/invite/ScrollContactsView.h"

#include "app/preferences/AppPlayerPrefs.h"
#include "screens/widgets/RectTransformExtensions.h"

void InviteFriendsContact::Init(const ContactsDTO& contact, bool isChosen, std::function<bool(bool chooses)> chooser) {
    choose = std::move(chooser);
    contactName->SetText(contact.name);
    contactNumber->SetText(contact.number);
    toggle->Object().name = "Contact " + contact.number;
    // An earlier invitation outranks the selection: a stored number shows as Sent even if isChosen
    // is true.
    Show(CheckSend(contact.number) ? InviteFriendState::Sent
         : isChosen                ? InviteFriendState::Checked
                                   : InviteFriendState::Unchecked);

    auto& rect = Engine::RectTransform::Of(Object());
    RectTransformExtensions::SetLeft(rect, 0);
    RectTransformExtensions::SetRight(rect, 0);
}

void InviteFriendsContact::ChangeState() {
    const bool selects = inviteFriendState == InviteFriendState::Unchecked;
    const auto chooser = choose;  // Choosing refills the list, and so this row.
    if (chooser && chooser(selects)) Show(selects ? InviteFriendState::Checked : InviteFriendState::Unchecked);
}

bool InviteFriendsContact::CheckSend(const std::string& number) {
    return Tessavo::ApplicationUtils::AppPlayerPrefs::HasKey(number);
}

void InviteFriendsContact::Show(InviteFriendState state) {
    inviteFriendState = state;
    sentText->SetActive(state == InviteFriendState::Sent);
    unSentGroup->SetActive(state != InviteFriendState::Sent);
    selectImage->Object().SetActive(state == InviteFriendState::Checked);
}

void ScrollContactsView::UpdateData(const std::vector<ContactsDTO>& records, std::vector<int> shown) {
    // Only the address is kept, so the list must outlive its use by the view, while the positions
    // are owned. The count is taken from the member, as the parameter has been moved from by then.
    this->records = &records;
    this->shown = std::move(shown);
    SetCount(int(this->shown.size()));
}
