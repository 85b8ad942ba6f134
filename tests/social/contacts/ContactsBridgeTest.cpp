/*
 * Covers the contact permissions, the parsing of a contact list sent as JSON, and the address that
 * opens a text message. Permission answers are written to the device's preferences, and
 * RecordingOpener keeps the address it is given, so no real phone takes part.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "platform/contacts/Telephony.h"
#include "platform/device/Device.h"
#include "platform/device/Opener.h"
#include "platform/storage/KeyValueStore.h"
#include "social/contacts/AddressBookController.h"
#include "social/contacts/MessagingController.h"

using namespace Platform;

namespace {

struct RecordingOpener final : IOpener {
    bool works = true;
    std::string address;

    bool Open(const std::string& opened) override {
        // Kept even when the opening is to fail, so `address` holds the latest attempt.
        address = opened;
        return works;
    }
};

}  // namespace

TEST(AddressBook, IsAuthorisedOnlyByBothPermissionsAndDeniedByEither) {
    using enum ABAuthorizationStatus;
    Device device;
    const auto answer = [&device](const std::string& permission, int granted) {
        device.preferences->Set("permission:" + permission, granted);
        return AddressBookController::GetAuthorizationStatus(*device.permissions);
    };
    // The three steps build on one another. One permission granted and the other unanswered is
    // undecided, a refusal outweighs the grant, and both granted authorise.
    EXPECT_EQ(answer(IPermissions::READ_CONTACTS, 1), NOT_DETERMINED);
    EXPECT_EQ(answer(IPermissions::READ_PHONE_STATE, 0), DENIED);
    EXPECT_EQ(answer(IPermissions::READ_PHONE_STATE, 1), AUTHORIZED);
}

TEST(AddressBook, ReadsTheOtherPlatformsAnswerWhateverItsShape) {
    const auto parse = [](const char* text) {
        return AddressBookController::ParseReadContactsResponseData(Engine::Json::parse(text));
    };
    const auto listed = parse(R"({"contacts-list": [{"first-name": "Ann", "phone-number-list": ["1", "2"]}, 7]})");
    EXPECT_EQ(listed.status, ABAuthorizationStatus::AUTHORIZED);
    // The stray 7 still makes a contact, so the list keeps its length. A list that comes without a
    // status counts as authorised.
    ASSERT_EQ(listed.contacts.size(), 2u);
    EXPECT_EQ(listed.contacts[0].firstName + listed.contacts[0].FirstPhoneNumber(), "Ann1");
    EXPECT_EQ(parse(R"({"auth-status": 2})").status, ABAuthorizationStatus::DENIED);
    // A status that is not a number is read as undecided, not as an error.
    EXPECT_EQ(parse(R"({"auth-status": "no"})").status, ABAuthorizationStatus::NOT_DETERMINED);
}

TEST(Messaging, PutsOnlyDiallingCharactersInTheAddressAndFailsWhenNoComposerStarts) {
    const auto opener = std::make_shared<RecordingOpener>();
    Device device;
    device.opener = opener;
    OpenerTelephony telephony(device, ITelephony::SIM_READY);
    std::vector<MessageSendResult> results;
    MessagingController::OnSendingMessageFinishedWithResult.Add(Engine::Owner::Forever(),
                                                                [&](auto result) { results.push_back(result); });

    MessagingController::SendMessage(telephony, "a&b\n?", {"+1 (555) 01-0", "2,3?body=x#", "none"});
    // "+1 (555) 01-0" loses its spaces, brackets and dash. "2,3?body=x#" keeps just 2, 3 and an
    // encoded "#", so it cannot add a recipient or a body of its own. "none" has nothing to dial
    // and vanishes, comma included.
    EXPECT_EQ(opener->address, "sms:+1555010,23%23?body=a%26b%0A%3F");
    opener->works = false;
    MessagingController::SendMessage(telephony, "hello", {"111"});
    EXPECT_THAT(results, testing::ElementsAre(MessageSendResult::Sent, MessageSendResult::Failed));
}
