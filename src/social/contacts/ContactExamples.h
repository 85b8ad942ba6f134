/*
 * Declares two demonstration components that turn calls on the contacts and messaging controllers
 * into text on the screen. Each takes the device from the container and listens for answers
 * between OnEnable and OnDisable.
 */
#pragma once

#include "engine/di/Container.h"
#include "engine/ui/Text.h"
#include "platform/device/Device.h"
#include "social/contacts/AddressBookContact.h"

/// Shows what the address book answers, for the demonstration scene.
class AddressBookExample final : public Engine::Component {
public:
    Engine::Ref<Engine::Text> output;

    void ShowStatus();
    void ReadContacts();

private:
    void Inject(Engine::Container& container) override { device = &container.Get<Platform::Device>(); }

    // Not owned; Inject must have run before a status is shown or contacts are read.
    Platform::Device* device = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void ShowContacts(const std::vector<AddressBookContact>& contacts);
};

/// Shows what the message composer answers, for the demonstration scene.
class SendingMessagingExample final : public Engine::Component {
public:
    Engine::Ref<Engine::Text> output;
    // Handed to the composer unchanged as the recipients of one message.
    std::vector<std::string> numbers;

    void ShowAvailability();
    void Send();

private:
    void Inject(Engine::Container& container) override { device = &container.Get<Platform::Device>(); }

    Platform::Device* device = nullptr;

    void OnEnable() override;
    void OnDisable() override;
};
