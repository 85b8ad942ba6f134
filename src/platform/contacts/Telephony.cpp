/*
 * Composes text messages by opening an address, and judges from the desktop's own lists whether a
 * program would take it. The numbers are cleaned and the body is escaped before they are joined
 * into that address.
 */
#include "platform/contacts/Telephony.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "engine/net/Http.h"
#include "platform/device/Device.h"
#include "platform/device/Opener.h"
#include "platform/storage/Files.h"
#include "platform/storage/UserFolders.h"

namespace Platform {
namespace {

// Looks through the user's folders and the system ones, using the usual two when the variable is
// not set.
bool HasSmsHandler() {
    const char* systemFolders = std::getenv("XDG_DATA_DIRS");
    std::istringstream folders(UserFolders::Data() + ':' +
                               (systemFolders ? systemFolders : "/usr/local/share:/usr/share"));
    std::vector<std::string> lists{UserFolders::Config() + "/mimeapps.list"};
    for (std::string folder; std::getline(folders, folder, ':');) {
        for (const char* list : {"mimeapps.list", "mimeinfo.cache"}) lists.push_back(folder + "/applications/" + list);
    }
    return std::ranges::any_of(lists, [](const std::string& list) {
        const auto text = Files::Read(list, Files::MiB);
        // The leading line break makes the entry count only at the start of a line.
        return text && text->find("\nx-scheme-handler/sms=") != std::string::npos;
    });
}

/// A contact's number comes from outside, and must not add a recipient or a field to the address.
std::string Dialled(const std::string& number) {
    std::string dialled;
    for (const char c : number) {
        // "+1 (555) 0#" becomes "+15550%23". A plus is kept only in front, and commas, question
        // marks and ampersands are dropped.
        if ((c >= '0' && c <= '9') || c == '*' || (c == '+' && dialled.empty())) dialled += c;
        if (c == '#') dialled += "%23";
    }
    return dialled;
}

}  // namespace

int OpenerTelephony::GetSimState() {
    // Looked up at most once, and not at all when a state was given at construction.
    if (!simState) simState = !device.config.opener.empty() && HasSmsHandler() ? SIM_READY : SIM_ABSENT;
    return *simState;
}

bool OpenerTelephony::ComposeSms(const std::vector<std::string>& numbers, const std::string& body) {
    std::vector<std::string> recipients(numbers.size());
    std::ranges::transform(numbers, recipients.begin(), Dialled);
    // A number with nothing to dial is now empty. If none is left, the opener is not called.
    std::erase(recipients, "");
    if (recipients.empty()) return false;
    return device.opener->Open(
        fmt::format("sms:{}?body={}", fmt::join(recipients, ","), Engine::Http::EscapePath(body)));
}

}  // namespace Platform
