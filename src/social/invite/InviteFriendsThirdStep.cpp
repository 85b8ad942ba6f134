/*
 * Fills a searchable list with the device's contacts, lets up to 30 be selected and sends them one
 * invitation. A finished read is filtered and indexed by a worker, and Show then puts the result
 * on the screen. The selection lives in the records of contactsDtos, with selectedContactsCount
 * kept in step, so it survives searching. The search yields positions in contactsDtos, so both
 * have to change together. A sent message marks the numbers in the preferences and clears the
 * selection.
 */
#include "social/invite/InviteFriendsThirdStep.h"

#include <algorithm>

#include "app/preferences/AppPlayerPrefs.h"
#include "app/startup/DeploymentSettings.h"
#include "engine/text/Localization.h"
#include "screens/popups/NativePopupController.h"
#include "services/analytics/AnalyticEvent.h"
#include "social/contacts/AddressBookController.h"

using Engine::Localization::Translate;

namespace {

// A count of 1 gives the singular text, 2 to 29 the plural, and 30 the plural followed by the note
// that the maximum is reached.
std::string ApplyLabel(int count) {
    const std::string start = fmt::format("{} {} ", Translate("Invite friends/get"), count);
    if (count == 1) return start + Translate("Invite friends/one_day");
    const bool isMax = count == InviteFriendsThirdStep::MaxContactsCount;
    return start + Translate("Invite friends/many_days") + " " +
           (isMax ? Translate("Invite friends/max_selected") : "");
}

}  // namespace

std::string InviteFriendsThirdStep::APP_URL() {
    return Velmora::DeploymentSettings::Current().links.invite;
}

void InviteFriendsThirdStep::Awake() {
    closeButton->onClick.Add(this, &InviteFriendsThirdStep::ExitButton_OnClick);
    applyButton->onClick.Add(this, &InviteFriendsThirdStep::AcceptButton_OnClick);
    inputField->onValueChanged.Add(this, &InviteFriendsThirdStep::Search);
    scrollContactsView->choices = {.isChosen =
                                       [this](const ContactsDTO& contact) {
                                           const ContactsDTO* record = FindContact(contact.name, contact.number);
                                           return record && record->isSelected;
                                       },
                                   .choose =
                                       [this](const ContactsDTO& contact, bool chooses) {
                                           // The limit stops only new choices: with 30 selected,
                                           // another is refused and its row keeps its state, while
                                           // deselecting still works.
                                           if (chooses && IsMaxSelectedContacts()) return false;
                                           ChangeSelectedContactCount(chooses, contact.name, contact.number);
                                           return true;
                                       }};
}

void InviteFriendsThirdStep::OnEnable() {
    AddressBookController::OnContactsReadFinished.Add(this, &InviteFriendsThirdStep::CreateListContacts);
    MessagingController::OnSendingMessageFinishedWithResult.Add(
        this, &InviteFriendsThirdStep::MessagingController_OnSendingMessageFinishedWithResult);
}

void InviteFriendsThirdStep::OnDisable() {
    AddressBookController::OnContactsReadFinished.Remove(this);
    MessagingController::OnSendingMessageFinishedWithResult.Remove(this);
}

void InviteFriendsThirdStep::Init() {
    ClearApplyButtonStateAndStateForAllContent();
    emptyNote->SetActive(false);
    // Records kept from an earlier read stay visible while the new one runs, so the loader is for
    // an empty list only.
    loaderImage->SetActive(contactsDtos.empty());
    ReadContacts();
}

void InviteFriendsThirdStep::ReadContacts() {
    AddressBookController::ReadContacts(*device->contacts);
}

void InviteFriendsThirdStep::CreateListContacts(const std::vector<AddressBookContact>& contacts) {
    auto shared = AddressBookController::LastReadContacts();
    // The shared list is used without a copy when it is the one just raised. Any other argument is
    // copied, because the worker may still be reading after the reference has ended.
    if (shared.get() != &contacts) shared = std::make_shared<const std::vector<AddressBookContact>>(contacts);
    preparer.Run(
        this, [shared] { return Prepare(*shared); },
        [this, isAnyRead = !contacts.empty()](Prepared prepared) { Show(std::move(prepared), isAnyRead); });
}

InviteFriendsThirdStep::Prepared InviteFriendsThirdStep::Prepare(const std::vector<AddressBookContact>& contacts) {
    Prepared prepared;
    for (const AddressBookContact& contact : contacts) {
        if (contact.FirstPhoneNumber().empty() || (contact.firstName.empty() && contact.lastName.empty())) continue;
        prepared.records.push_back({contact.firstName + " " + contact.lastName, contact.FirstPhoneNumber()});
    }
    // Indexed last, because the positions that Find returns are those in the finished list.
    prepared.search.Index(prepared.records);
    return prepared;
}

void InviteFriendsThirdStep::Show(Prepared prepared, bool isAnyRead) {
    if (isAnyRead && prepared.records.size() != contactsDtos.size()) {
        // List and index are swapped as a pair, so that found positions refer to these records.
        // The selection marks go away with the old records, hence the count of 0, and the search
        // is repeated to replace the positions the view still holds.
        std::swap(contactsDtos, prepared.records);
        std::swap(search, prepared.search);
        selectedContactsCount = 0;
        applyButton->Object().SetActive(false);
        Search(inputField->GetText());
    }
    loaderImage->SetActive(false);
    emptyNote->SetActive(contactsDtos.empty());
    preparer.Run([old = std::move(prepared)] {});  // A long list takes a while to free as well.
}

void InviteFriendsThirdStep::Search(const std::string& text) {
    scrollContactsView->UpdateData(contactsDtos, search.Find(text));
}

ContactsDTO* InviteFriendsThirdStep::FindContact(const std::string& contactName, const std::string& contactNumber) {
    const auto found = std::ranges::find_if(contactsDtos, [&](const ContactsDTO& record) {
        return record.number == contactNumber && record.name == contactName;
    });
    return found != contactsDtos.end() ? &*found : nullptr;
}

void InviteFriendsThirdStep::ChangeSelectedContactCount(bool doAdd, const std::string& contactName,
                                                        const std::string& contactNumber) {
    ContactsDTO* record = FindContact(contactName, contactNumber);
    // Asking for the state a record already has changes nothing, so choosing the same person twice
    // raises the count from 0 to 1 and not to 2. The limit is checked in the choose callback, not
    // here.
    if (!record || std::exchange(record->isSelected, doAdd) == doAdd) return;
    selectedContactsCount += doAdd ? 1 : -1;
    applyButton->Object().SetActive(selectedContactsCount > 0);
    getDaysText->SetText(ApplyLabel(selectedContactsCount));
    scrollContactsView->UpdateContent();  // Someone who is listed twice is one record.
}

void InviteFriendsThirdStep::AcceptButton_OnClick() {
    std::vector<std::string> recipients;
    // Goes through the full list, so people selected earlier are included even when the present
    // search hides them.
    for (const ContactsDTO& record : contactsDtos) {
        if (record.isSelected) recipients.push_back(record.number);
    }
    if (!recipients.empty()) {
        MessagingController::SendMessage(*device->telephony, Translate("Invite friends/invite_text") + "\n" + APP_URL(),
                                         recipients);
    }
    applyAnalyticEvent->SendEvent();
}

/// After a failure the selection stays, so that it can be sent again.
void InviteFriendsThirdStep::MessagingController_OnSendingMessageFinishedWithResult(MessageSendResult result) {
    if (result != MessageSendResult::Sent) {
        return NativePopupController::ShowNativePopup(Translate("Invite friends/failed_title"),
                                                      Translate("Invite friends/failed_message"));
    }
    inviteSent = true;
    // Marking has to come before clearing, which resets the flags it reads.
    MarkSelectedContactAsSent();
    ClearApplyButtonStateAndStateForAllContent();
}

void InviteFriendsThirdStep::MarkSelectedContactAsSent() {
    for (const ContactsDTO& record : contactsDtos) {
        // CheckSend looks only for the key, not at the value 0. Since the key is the number alone,
        // the same number under another name shows as sent too.
        if (record.isSelected) Tessavo::ApplicationUtils::AppPlayerPrefs::SetInt(record.number, 0);
    }
}

void InviteFriendsThirdStep::ClearApplyButtonStateAndStateForAllContent() {
    for (ContactsDTO& record : contactsDtos) record.isSelected = false;
    selectedContactsCount = 0;
    applyButton->Object().SetActive(false);
    inputField->SetText("");
    Search("");
}

void InviteFriendsThirdStep::ExitButton_OnClick() {
    // Emptied so that the next Init starts with the loader. The index is rebuilt from the empty
    // list before the search runs, or it would return positions that no longer exist.
    contactsDtos.clear();
    search.Index(contactsDtos);
    Search("");
    CloseButtonClickEvent.Raise(inviteSent);
    closeAnalyticEvent->SendEvent();
}
