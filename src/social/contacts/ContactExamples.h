#pragma once

#include "engine/ui/Text.h"
#include "social/contacts/AddressBookContact.h"

/// Shows what the address book answers, for the demonstration scene.
class AddressBookExample final : public Engine::Component {
public:
    Engine::Ref<Engine::Text> output;

    void ShowStatus();
    void ReadContacts();

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowContacts(const std::vector<AddressBookContact>& contacts);
};

/// Shows what the message composer answers, for the demonstration scene.
class SendingMessagingExample final : public Engine::Component {
public:
    Engine::Ref<Engine::Text> output;
    std::vector<std::string> numbers;

    void ShowAvailability();
    void Send();

private:
    void OnEnable() override;
    void OnDisable() override;
};
