/*
 * Drives the address book and the message composer for a demonstration and writes each outcome
 * into a text element. Requests go straight to the static controllers, while contacts and send
 * results come back through the controllers' events, so those answers appear only while the
 * component is enabled. Status queries return at once and need no subscription.
 */
#include "social/contacts/ContactExamples.h"

#include <fmt/core.h>

#include "social/contacts/AddressBookController.h"
#include "social/contacts/MessagingController.h"

void AddressBookExample::OnEnable() {
    AddressBookController::OnContactsReadFinished.Add(this, &AddressBookExample::ShowContacts);
    AddressBookController::OnPermissionRequestResultReceived.Add(
        this, [this](bool granted) { output->SetText(fmt::format("Is user granted = {}", granted)); });
}

void AddressBookExample::OnDisable() {
    AddressBookController::OnContactsReadFinished.Remove(this);
    AddressBookController::OnPermissionRequestResultReceived.Remove(this);
}

void AddressBookExample::ShowStatus() {
    output->SetText(fmt::format("Authorization Status = {}",
                                NameOf(AddressBookController::GetAuthorizationStatus(*device->permissions))));
}

// Reads only when access is already granted. With DENIED, for example, the status name is shown
// and no permission request is made.
void AddressBookExample::ReadContacts() {
    const ABAuthorizationStatus status = AddressBookController::GetAuthorizationStatus(*device->permissions);
    if (status == ABAuthorizationStatus::AUTHORIZED) return AddressBookController::ReadContacts(*device->contacts);
    output->SetText(fmt::format("AuthorizationStatus is {}", NameOf(status)));
}

void AddressBookExample::ShowContacts(const std::vector<AddressBookContact>& contacts) {
    std::string lines;
    for (const AddressBookContact& contact : contacts) {
        lines += fmt::format("{} {} {}\n", contact.firstName, contact.lastName, contact.FirstPhoneNumber());
    }
    // The note appears only for an empty list, since even a contact with empty fields adds its
    // spaces and a line break.
    output->SetText(lines.empty() ? "Contacts is empty" : lines);
}

void SendingMessagingExample::OnEnable() {
    MessagingController::OnSendingMessageFinishedWithResult.Add(this, [this](MessageSendResult result) {
        output->SetText(fmt::format("MessageSendResult = {}", NameOf(result)));
    });
}

void SendingMessagingExample::OnDisable() {
    MessagingController::OnSendingMessageFinishedWithResult.Remove(this);
}

void SendingMessagingExample::ShowAvailability() {
    output->SetText(fmt::format("IsSendingMessageAvailable = {}",
                                MessagingController::IsSendingMessageAvailable(*device->telephony)));
}

// The outcome is raised inside this call, so the component has to be enabled beforehand for the
// text to change.
void SendingMessagingExample::Send() {
    MessagingController::SendMessage(*device->telephony, "Message to native messaging", numbers);
}
