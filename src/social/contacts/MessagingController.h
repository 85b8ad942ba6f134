#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace Platform {
class ITelephony;
}

enum class MessageSendResult { None = -1, Cancelled = 0, Sent = 1, Failed = 2 };

const char* NameOf(MessageSendResult result);

/// Text messages, through the system's composer. Main thread.
class MessagingController {
public:
    static inline Engine::Event<MessageSendResult> OnSendingMessageFinishedWithResult;

    static bool IsSendingMessageAvailable(Platform::ITelephony& telephony);
    /// Reports within this call: Sent as soon as the composer has started, whatever the person then does in it.
    static void SendMessage(Platform::ITelephony& telephony, const std::string& body,
                            const std::vector<std::string>& recipients);
    static void SendMessageCallback(int result) { OnSendingMessageFinishedWithResult.Raise(MessageSendResult(result)); }
};

class AndroidMessagingPluginAPI {
public:
    enum class AndroidMessageSendResult {
        Sent = -1,
        SentError = 1,
        NoConnection = 2,
        UnknownError = 3,
        SmsServiceUnAvailable = 4
    };

    static bool IMISMessagingAvailible(Platform::ITelephony& telephony);
    static void SendingPackSms(Platform::ITelephony& telephony, const std::vector<std::string>& recipients,
                               const std::string& text, Engine::Callback<int> callback);
    static bool SmsSend(Platform::ITelephony& telephony, const std::vector<std::string>& numbers,
                        const std::string& text);
    static void CallAboutStatusSending(AndroidMessageSendResult status);

private:
    static inline Engine::Callback<int> sentSmsStatusCallback;
};

/// The other phone platform's bridge, which is inert here.
struct iOSMessagingPluginAPI {
    static bool IsMessagingAvailable() { return false; }
    static void SendMessage(const std::string&, const std::vector<std::string>&) {}
};
