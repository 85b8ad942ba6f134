/*
 * Puts a one-button alert on a system sheet of its own, so it lies above the sheets already on
 * show.
 */
#include "platform/sheets/AndroidNativeAlertPopup.h"

#include "platform/sheets/SystemSheet.h"
#include "theme/Kit.h"

using namespace Theme;
using Platform::SystemSheet;

// Both texts are shown as given, so the caller translates them first. The message comes before the
// title, and swapping them would still compile.
void AndroidNativeAlertPopup::ShowNativePopup(const std::string& message, const std::string& title) {
    SystemSheet::Present("Alert", [&](SystemSheet& sheet, SceneObject& screen) {
        auto dialog = Dialog(screen);
        const DialogWords words = DialogHead(dialog, Icon::Info, "", "");
        words.title.SetText(title);
        words.message.SetText(message);

        // The system's own word: an alert must be closable even with no translation table.
        auto okButton = DialogButton(dialog, "AlertOkButton", "");
        LabelOf(okButton).SetText("OK");
        okButton->onClick.Add(&sheet, &SystemSheet::Dismiss);
    });
}
