#include "social/contacts/MessagingController.h"

#include "app/debug/AppDebugModes.h"
#include "platform/contacts/Telephony.h"
#include "platform/device/Device.h"

using Platform::Device;

namespace {

constexpr Tessavo::ApplicationUtils::DebugTopic LOG{Tessavo::ApplicationUtils::AppDebugModes::COMMON};

}  // namespace

const char* NameOf(MessageSendResult result) {
    static constexpr const char* NAMES[] = {"None", "Cancelled", "Sent", "Failed"};
    return NAMES[int(result) + 1];
}

bool MessagingController::IsSendingMessageAvailable() {
    return AndroidMessagingPluginAPI::IMISMessagingAvailible();
}

void MessagingController::SendMessage(const std::string& body, const std::vector<std::string>& recipients) {
    AndroidMessagingPluginAPI::SendingPackSms(recipients, body, {Engine::Owner::Forever(), SendMessageCallback});
}

bool AndroidMessagingPluginAPI::IMISMessagingAvailible() {
    const int state = Device::telephony->GetSimState();
    LOG("IsAvailable status : {}", state);
    return state == Platform::ITelephony::SIM_READY;
}

void AndroidMessagingPluginAPI::SendingPackSms(const std::vector<std::string>& recipients, const std::string& text,
                                               Engine::Callback<int> callback) {
    using enum AndroidMessageSendResult;
    sentSmsStatusCallback = std::move(callback);
    CallAboutStatusSending(SmsSend(recipients, text) ? Sent : SmsServiceUnAvailable);
}

bool AndroidMessagingPluginAPI::SmsSend(const std::vector<std::string>& numbers, const std::string& text) {
    return Device::telephony->ComposeSms(numbers, text);
}

void AndroidMessagingPluginAPI::CallAboutStatusSending(AndroidMessageSendResult status) {
    MessageSendResult result = MessageSendResult::Failed;
    if (status == AndroidMessageSendResult::Sent) result = MessageSendResult::Sent;
    if (status == AndroidMessageSendResult::UnknownError) result = MessageSendResult::Cancelled;
    sentSmsStatusCallback(int(result));
}
