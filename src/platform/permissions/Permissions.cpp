/*
 * Answers permission questions from the device's preferences and changes the answers through two
 * system sheets. Request asks about what has no stored answer yet, and OpenAppSettings switches
 * whole topics; both write through Remember, and everything is read back through Remembered. The
 * sheets' handlers use the device after the call that made them has returned, so it must outlive
 * them.
 */
#include "platform/permissions/Permissions.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "platform/device/Device.h"
#include "platform/sheets/SystemSheet.h"
#include "platform/storage/KeyValueStore.h"
#include "theme/Kit.h"

namespace Platform {
namespace {

using namespace Theme;

constexpr float SWITCH_ROW_HEIGHT = 160;

/// Permissions that the person thinks of as one thing.
struct Topic {
    std::string name;
    Icon icon;
    std::vector<std::string> permissions;
};

const Topic PHOTOS{"Photos", Icon::Gallery, {IPermissions::GALLERY}};
const Topic CONTACTS{"Contacts", Icon::Contacts, {IPermissions::READ_CONTACTS, IPermissions::READ_PHONE_STATE}};

std::string KeyOf(const std::string& permission) {
    return "permission:" + permission;
}

// ShouldAsk is not stored but stands for a missing entry, except that the gallery then counts as
// granted. A stored 1 is Granted and any other number Denied.
Permission Remembered(const Device& device, const std::string& permission) {
    const auto stored = device.preferences->Get<int>(KeyOf(permission));
    if (stored) return *stored == int(Permission::Granted) ? Permission::Granted : Permission::Denied;
    return permission == IPermissions::GALLERY ? Permission::Granted : Permission::ShouldAsk;
}

// Stores 1 or 0, the values of Granted and Denied. A failed save is logged and the caller is not
// told.
void Remember(const Device& device, const std::vector<std::string>& permissions, bool granted) {
    for (const std::string& permission : permissions) device.preferences->Set(KeyOf(permission), int(granted));
    if (const auto saved = device.preferences->Save(); !saved) Engine::Log::Error("{}", saved.Error());
}

std::vector<Permission> AnswersTo(const Device& device, const std::vector<std::string>& permissions) {
    std::vector<Permission> answers(permissions.size());
    std::ranges::transform(permissions, answers.begin(),
                           [&device](const std::string& permission) { return Remembered(device, permission); });
    return answers;
}

// One permission refused or still open turns the whole topic off: contacts granted without phone
// state counts 1 of 2. The next tap on the switch then grants both.
bool IsGranted(const Device& device, const Topic& topic) {
    return std::ranges::count(AnswersTo(device, topic.permissions), Permission::Granted) ==
           std::ssize(topic.permissions);
}

// The handlers keep references to `topic` and `device`, so both must outlive the row. The topics
// passed here are constants of this file.
void AddSwitchRow(SceneObject& dialog, const Topic& topic, const Device& device) {
    auto row =
        Row(dialog, topic.name + "Permission").FillWidth().Height(SWITCH_ROW_HEIGHT).Spacing(TILE_GAP).Blocking();
    IconChip(row, "Icon", topic.icon);
    Label(row, "Label", LABEL, "System/" + topic.name).Grow();
    const auto track = SwitchTrack(row, "Switch");
    const auto show = [&topic, &device, track] {
        track->SetValue(IsGranted(device, topic));
        track.Tint(IsGranted(device, topic) ? ACCENT : IDLE);
    };
    show();

    auto& button = row.Add<Engine::Button>();
    button.pressedScale = 1;
    button.onClick.Add(&button, [&topic, &device, show] {
        Remember(device, topic.permissions, !IsGranted(device, topic));
        show();
    });
}

}  // namespace

Permission SheetPermissions::Check(const std::string& permission) const {
    return Remembered(device, permission);
}

// With nothing open, `answers` runs before this returns; otherwise it waits for a button. If the
// first of two permissions was refused earlier and the second is open, allowing gives Denied,
// Granted: the earlier refusal stands.
void SheetPermissions::Request(std::vector<std::string> permissions, Answers answers) {
    std::vector<std::string> open = permissions;
    std::erase_if(open, [this](const std::string& permission) {
        return Remembered(device, permission) != Permission::ShouldAsk;
    });
    if (open.empty()) return answers(AnswersTo(device, permissions));

    SystemSheet::Present("PermissionPrompt", [&](SystemSheet& sheet, SceneObject& screen) {
        // Copies the lists and the callback, since the tap comes after Request has returned.
        // Remember has to run before AnswersTo, which reads the new answers back from the
        // preferences.
        const auto answer = [=, this, &sheet](bool granted) {
            sheet.Dismiss();
            Remember(device, open, granted);
            answers(AnswersTo(device, permissions));
        };
        auto dialog = Dialog(screen);
        DialogHead(dialog, CONTACTS.icon, "System/contacts_question", "System/contacts_reason");
        DialogButton(dialog, "AllowButton", "System/allow")->onClick.Add(&sheet, [answer] { answer(true); });
        TextButton(dialog, "DenyButton", "System/deny", SECONDARY_BUTTON)->onClick.Add(&sheet, [answer] {
            answer(false);
        });
    });
}

// Each tap on a switch is stored at once, so the button at the end merely closes the sheet.
// Switching a topic off stores a refusal, after which Request no longer asks about it.
void SheetPermissions::OpenAppSettings() {
    SystemSheet::Present("AppSettings", [this](SystemSheet& sheet, SceneObject& screen) {
        auto dialog = Dialog(screen);
        DialogHead(dialog, Icon::Privacy, "System/permissions", "System/permissions_hint");
        auto rows = Column(dialog, "Permissions").FillWidth();
        AddSwitchRow(rows, PHOTOS, device);
        Divider(rows);
        AddSwitchRow(rows, CONTACTS, device);
        DialogButton(dialog, "AppSettingsDoneButton", "System/done")->onClick.Add(&sheet, &SystemSheet::Dismiss);
    });
}

}  // namespace Platform
