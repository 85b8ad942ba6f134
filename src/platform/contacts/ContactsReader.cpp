/*
 * Gathers contacts from the vCard files of a folder tree into one sorted list without duplicates.
 * LoadContactList hands ReadFolder to a worker, and its result comes back through one of the two
 * callbacks. A file that cannot be read is passed over, whereas an error in walking the folders
 * fails the whole load.
 */
#include "platform/contacts/ContactsReader.h"

#include <strings.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Worker.h"
#include "platform/storage/Files.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;
using Contacts = Engine::Result<std::vector<Contact>>;

constexpr uintmax_t MAX_FILE_BYTES = 128 << 20;

// The size of a folder or a vanished file comes back as the largest uintmax_t, which is over the
// limit, so those are refused without a check of their own.
bool IsVCardFile(const fs::path& path) {
    const std::string extension = path.extension();
    std::error_code notAFile;
    return (strcasecmp(extension.c_str(), ".vcf") == 0 || strcasecmp(extension.c_str(), ".vcard") == 0) &&
           fs::file_size(path, notAFile) <= MAX_FILE_BYTES;
}

Contacts ReadFolder(const std::string& folder) {
    std::vector<Contact> contacts;
    if (!Files::Exists(folder)) return contacts;

    std::error_code error;
    // The error code keeps the iterator from throwing, and is looked at after each step.
    for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
         !error && entry != end(entry); entry.increment(error)) {
        if (!IsVCardFile(entry->path())) continue;
        if (const auto file = Files::Read(entry->path(), 64 * Files::MiB))
            std::ranges::move(ParseVCards(*file), std::back_inserter(contacts));
    }
    if (error) return Engine::Failure{"Cannot read " + folder + ": " + error.message()};

    std::ranges::sort(contacts, [](const Contact& a, const Contact& b) {
        const int order = strcasecmp(a.name.c_str(), b.name.c_str());
        // Case is ignored first, then "Anna" and "anna" are told apart by the exact name and the
        // numbers. Contacts alike in both thus end up side by side, as std::unique needs.
        return order != 0 ? order < 0 : std::tie(a.name, a.phoneNumbers) < std::tie(b.name, b.phoneNumbers);
    });
    contacts.erase(std::unique(contacts.begin(), contacts.end()), contacts.end());
    return contacts;
}

class VCardReader final : public IContactsReader {
public:
    explicit VCardReader(std::string folder) : folder(std::move(folder)) {}

    void LoadContactList(Engine::Callback<std::vector<Contact>> done,
                         Engine::Callback<const std::string&> failed) override {
        // The job takes its own copy of the folder, so it does not reach into this object from the
        // worker.
        reader.Run(
            done.GetOwner(), [folder = folder] { return ReadFolder(folder); },
            [done, failed](Contacts contacts) { contacts ? done(std::move(*contacts)) : failed(contacts.Error()); });
    }

    std::string Location() const override { return folder; }

private:
    std::string folder;
    Engine::Worker reader;
};

}  // namespace

std::shared_ptr<IContactsReader> MakeVCardReader(std::string folder) {
    return std::make_shared<VCardReader>(std::move(folder));
}

}  // namespace Platform
