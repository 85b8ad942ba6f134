/*
 * Hands text messages to the system composer and turns its immediate answer into one shared result
 * event. SendMessage goes through SendingPackSms, which starts the composer, and
 * CallAboutStatusSending, which translates the outcome and calls the stored callback. That
 * callback raises the event before SendMessage returns.
 */
#include "social/contacts/MessagingController.h"

#include "app/debug/AppDebugModes.h"
#include "platform/contacts/Telephony.h"

using Platform::ITelephony;

namespace {

constexpr Tessavo::ApplicationUtils::DebugTopic LOG{Tessavo::ApplicationUtils::AppDebugModes::COMMON};

}  // namespace

const char* NameOf(MessageSendResult result) {
    static constexpr const char* NAMES[] = {"None", "Cancelled", "Sent", "Failed"};
    // Shifts the values, which start at -1, onto array indexes: None gives 0, and Failed, which is
    // 2, gives 3. A new result needs its name at the matching place.
    return NAMES[int(result) + 1];
}

bool MessagingController::IsSendingMessageAvailable(ITelephony& telephony) {
    return AndroidMessagingPluginAPI::IMISMessagingAvailible(telephony);
}

void MessagingController::SendMessage(ITelephony& telephony, const std::string& body,
                                      const std::vector<std::string>& recipients) {
    AndroidMessagingPluginAPI::SendingPackSms(telephony, recipients, body,
                                              {Engine::Owner::Forever(), SendMessageCallback});
}

bool AndroidMessagingPluginAPI::IMISMessagingAvailible(ITelephony& telephony) {
    const int state = telephony.GetSimState();
    LOG("IsAvailable status : {}", state);
    return state == Platform::ITelephony::SIM_READY;
}

void AndroidMessagingPluginAPI::SendingPackSms(ITelephony& telephony, const std::vector<std::string>& recipients,
                                               const std::string& text, Engine::Callback<int> callback) {
    using enum AndroidMessageSendResult;
    // Stored first, because the next line already leads to its call. A later send replaces it.
    sentSmsStatusCallback = std::move(callback);
    CallAboutStatusSending(SmsSend(telephony, recipients, text) ? Sent : SmsServiceUnAvailable);
}

bool AndroidMessagingPluginAPI::SmsSend(ITelephony& telephony, const std::vector<std::string>& numbers,
                                        const std::string& text) {
    return telephony.ComposeSms(numbers, text);
}

void AndroidMessagingPluginAPI::CallAboutStatusSending(AndroidMessageSendResult status) {
    // Translated case by case because the numbers disagree: Sent is -1 here but 1 in
    // MessageSendResult, where -1 means None. A status not named below, such as
    // SmsServiceUnAvailable, stays Failed.
    MessageSendResult result = MessageSendResult::Failed;
    if (status == AndroidMessageSendResult::Sent) result = MessageSendResult::Sent;
    if (status == AndroidMessageSendResult::UnknownError) result = MessageSendResult::Cancelled;
    sentSmsStatusCallback(int(result));
}
