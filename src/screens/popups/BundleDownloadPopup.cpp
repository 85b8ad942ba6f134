/*
 * Shows a bundle's name and size, and passes the user's choice to OnPopupClose. Activate blanks
 * the text and makes it transparent, so SetBundleInfoText has to be called after it.
 */
#include "screens/popups/BundleDownloadPopup.h"

#include <fmt/core.h>
#include <langinfo.h>

#include <clocale>

using namespace Engine;

namespace {

constexpr float BYTES_PER_MEGABYTE = 1024 * 1024;
constexpr float TEXT_FADE_SECONDS = 0.5f;

/// That of the user's language; the process itself keeps the C locale.
std::string DecimalSeparator() {
    const locale_t users = newlocale(LC_NUMERIC_MASK, "", nullptr);
    if (!users) return ".";
    // The returned text belongs to the locale object, so it is copied before that object is freed.
    std::string separator = nl_langinfo_l(RADIXCHAR, users);
    freelocale(users);
    return separator;
}

}  // namespace

void BundleDownloadPopup::Activate(bool isImmediately, Callback<> callback) {
    BaseGUIPopup::Activate(isImmediately, std::move(callback));
    bundleInfoText->SetText("");
    bundleInfoText->SetAlpha(0);
}

void BundleDownloadPopup::SetBundleInfoText(const std::string& triggerName, float triggerSize) {
    // Rounding once to whole tenths lets a carry reach the units: 3,100,000 bytes are 29.56
    // tenths, which become 30 and print as 3 and 0 around the separator.
    const long tenths = std::lround(triggerSize / BYTES_PER_MEGABYTE * 10);
    bundleInfoText->SetText(fmt::format("{}\n{}{}{} Mb", triggerName, tenths / 10, DecimalSeparator(), tenths % 10));
    Tween::Fade(*bundleInfoText, 1, TEXT_FADE_SECONDS);
}

void BundleDownloadPopup::Awake() {
    downloadButton->onClick.Add(this, [this] { OnPopupClose(true); });
    cancelButton->onClick.Add(this, [this] { OnPopupClose(false); });
}
