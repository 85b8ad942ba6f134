#include "social/invite/ScrollContactsView.h"

#include "app/preferences/AppPlayerPrefs.h"
#include "screens/widgets/RectTransformExtensions.h"
#include "social/invite/InviteFriendsThirdStep.h"

void InviteFriendsContact::Init(const std::string& name, const std::string& number, InviteFriendsThirdStep& owner) {
    controller = &owner;
    contactName->SetText(name);
    contactNumber->SetText(number);
    toggle->Object().name = "Contact " + number;

    const ContactsDTO* record = owner.FindContact(name, number);
    const bool isSelected = record && record->isSelected;
    Show(CheckSend(number) ? InviteFriendState::Sent
         : isSelected      ? InviteFriendState::Checked
                           : InviteFriendState::Unchecked);

    auto& rect = Engine::RectTransform::Of(Object());
    RectTransformExtensions::SetLeft(rect, 0);
    RectTransformExtensions::SetRight(rect, 0);
}

void InviteFriendsContact::ChangeState() {
    const bool selects = inviteFriendState == InviteFriendState::Unchecked;
    if (selects && controller->IsMaxSelectedContacts()) return;
    Show(selects ? InviteFriendState::Checked : InviteFriendState::Unchecked);
    controller->ChangeSelectedContactCount(selects, contactName->GetText(), contactNumber->GetText());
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
    this->records = &records;
    this->shown = std::move(shown);
    SetCount(int(this->shown.size()));
}
