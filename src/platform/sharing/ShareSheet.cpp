/*
 * Offers a picture on a system sheet with three ways out: save it, open it elsewhere, or cancel.
 * Both of the first two write a PNG through Write and differ in the folder, the name and what
 * follows. Completed is raised on the first success or on cancelling, while a failure shows an
 * alert and raises nothing.
 */
#include "platform/sharing/ShareSheet.h"

#include <fmt/chrono.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/text/Localization.h"
#include "platform/device/Device.h"
#include "platform/device/Opener.h"
#include "platform/sheets/AndroidNativeAlertPopup.h"
#include "platform/sheets/SystemSheet.h"
#include "platform/storage/Files.h"
#include "theme/Kit.h"

namespace Platform {
namespace {

using namespace Theme;
using Engine::Localization::Translate;

constexpr float SHEET_HEIGHT = 1120;
constexpr float PREVIEW_HEIGHT = 440;

// The time goes down to the second, so two pictures saved within one second need the number. If
// "x.png" and "x (2).png" exist, the result is "x (3).png".
std::string UnusedPictureName(const std::string& folder) {
    const std::time_t now = std::chrono::system_clock::to_time_t(Engine::Time::WallClock());
    const std::string stem = fmt::format("{}/Velmora {:%Y-%m-%d %H.%M.%S}", folder, fmt::localtime(now));
    std::string path = stem + ".png";
    for (int copy = 2; Files::Exists(path); ++copy) path = fmt::format("{} ({}).png", stem, copy);
    return path;
}

// Files::Replace writes a draft and renames it, so a failed write leaves no half-written picture
// under `path`.
bool Write(const std::string& path, const Engine::Bitmap& picture) {
    const auto written = Files::Replace(path, picture.EncodePng());
    if (!written) Engine::Log::Error("{}", written.Error());
    return bool(written);
}

}  // namespace

void FolderShareSheet::Share(const Engine::Bitmap& picture, const std::string&) {
    SystemSheet::Present("ShareSheet", [&](SystemSheet& sheet, SceneObject& screen) {
        auto body = Column(Sheet(screen, "Sheet", SHEET_HEIGHT), "Choices").Fill(MARGIN).Spacing(TILE_GAP);
        const auto preview = Engine::Sprite::Of(std::make_shared<Engine::Texture>(picture));
        // Keeps the picture's proportions: 1080 by 1920 becomes 440 * 1080 / 1920 = 247.5 wide.
        // The height must not be zero.
        const float previewWidth = PREVIEW_HEIGHT * float(picture.width) / float(picture.height);
        Tile(body, "Preview", preview).Size(previewWidth, PREVIEW_HEIGHT).Shadow(TILE_SHADOW);
        Gap(body, GUTTER);

        const auto finish = [this, &sheet](bool shared) {
            sheet.Dismiss();
            Completed.Raise(shared);
        };
        // A way that fails leaves the sheet up, so that the other can be tried.
        const auto attempt = [=, this](bool (FolderShareSheet::*way)(const Engine::Bitmap&) const, std::string excuse) {
            // Capturing by value copies the Bitmap behind the reference, which the handler needs
            // because the tap comes after Share has returned. The alert is presented later than
            // this sheet and so lies above it.
            return [=, this] {
                if ((this->*way)(picture)) return finish(true);
                AndroidNativeAlertPopup::ShowNativePopup(Translate(excuse), Translate("System/share_failed"));
            };
        };
        ButtonStyle other = PRIMARY_BUTTON;
        other.surface = WHITE_PILL;
        other.content = ACCENT;
        TextButton(body, "SavePictureButton", "System/save_picture", PRIMARY_BUTTON, Icon::Save)
            ->onClick.Add(this, attempt(&FolderShareSheet::Save, "System/save_failed"));
        TextButton(body, "OpenPictureButton", "System/open_picture", other, Icon::Open)
            ->onClick.Add(this, attempt(&FolderShareSheet::HandOver, "System/open_failed"));
        TextButton(body, "ShareCancelButton", "System/cancel", SECONDARY_BUTTON)->onClick.Add(this, [finish] {
            finish(false);
        });
    });
}

// An empty folder counts as a failure, before a name is looked for.
bool FolderShareSheet::Save(const Engine::Bitmap& picture) const {
    return !picturesFolder.empty() && Write(UnusedPictureName(picturesFolder), picture);
}

// The fixed name means that each hand-over replaces the last one's file. The opener is called only
// once the file is written, and its answer decides the result.
bool FolderShareSheet::HandOver(const Engine::Bitmap& picture) const {
    const std::string path = handOverFolder + "/Velmora.png";
    return !handOverFolder.empty() && Write(path, picture) && device.opener->Open(path);
}

}  // namespace Platform
