/*
 * Times the photo picker and the contact list at sizes of up to 300,000 entries. Belongings lays
 * out a folder of pictures, contact cards and settings, and OpenHome starts the app against it.
 * OpenContactsAccess builds on both and stops one tap short of the list, so that a case can
 * measure the opening itself. Stats are taken once before the measured stretch, to drop what came
 * earlier, and once after it.
 */
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/state/GameConstants.h"
#include "bench/Bench.h"
#include "content/settings/TriggerSettings.h"
#include "engine/input/SyntheticInput.h"
#include "engine/render/Bitmap.h"
#include "platform/gallery/Gallery.h"

namespace {

constexpr double FRAME_LIMIT_MS = 33;

/// A person's pictures and contacts, for as long as it lives.
class Belongings {
public:
    // Pictures and contacts both come from this one folder, so a case only has to write its files
    // there before OpenHome.
    Belongings() {
        std::filesystem::create_directory(folder);
        Write("settings.json",
              Engine::Json{{"device", {{"picturesDir", folder}, {"contactsDir", folder}, {"simState", 5}}}}.dump());
    }
    // Every case declares its driver after its Belongings, so the app is gone before its folder
    // is.
    ~Belongings() { std::filesystem::remove_all(folder); }

    // The stream is a temporary that closes at the end of its statement, so the file is complete
    // when its path is returned.
    std::string Write(const std::string& name, const std::string& content) const {
        std::ofstream(folder / name) << content;
        return folder / name;
    }

    std::unique_ptr<Driver> OpenHome() const {
        auto driver = Bench::StartApp({.settingsFile = folder / "settings.json", .scene = GameConstants::MAIN_SCENE});
        Bench::Do(*driver, "until shown InviteButton");
        return driver;
    }

private:
    // The process id keeps apart the folders of cases that run in separate processes.
    std::filesystem::path folder = std::filesystem::temp_directory_path() / fmt::format("velmora-bench-{}", getpid());
};

// Six million pixels whose channels stay within a byte: 2999 / 12 and 1999 / 8 are both 249, and x
// ^ y stays below 4096, so a sixteenth of it is at most 255.
std::string CameraPhoto() {
    Engine::Bitmap photo(3000, 2000);
    for (int y = 0; y < photo.height; ++y) {
        for (int x = 0; x < photo.width; ++x) photo.At(x, y) = {x / 12, y / 8, (x ^ y) / 16, 255};
    }
    return photo.EncodeJpeg();
}

/// Taps the button that brings up a list, then flings the list, and gives the longest frame of all that.
double WorstFrameOfList(Driver& driver, const std::string& button, const std::string& firstItem) {
    driver.waitsForWorkers = true;  // Home's rows come a frame at a time, after the icons, however slow they are.
    driver.Wait(1);
    driver.waitsForWorkers = false;
    driver.TakeStats();
    Bench::Do(driver, "tap " + button);
    Bench::Do(driver, "until shown " + firstItem);
    driver.Wait(0.5f);
    for (int fling = 0; fling < Bench::Repeats(20); ++fling) {
        // Six positions from 250 to 650, 400 pixels in all, with the app run after each so that
        // the list can follow the finger.
        for (int y = 250; y <= 650; y += 80) {
            Bench::Do(driver, fmt::format("{} 0 270 {}", y == 250 ? "down" : "move", y));
            driver.Frames();
        }
        Bench::Do(driver, "up 0");
        driver.Wait(0.4f);
    }
    return driver.TakeStats().worstFrameMs;
}

const Bench::Case gallery("gallery", [] {
    const Belongings belongings;
    const std::filesystem::path first = belongings.Write("0.jpg", CameraPhoto());
    // Hard links give 1,000 names to one file's data, so the folder costs the disk a single photo.
    for (int i = 1; i < 1000; ++i)
        std::filesystem::create_hard_link(first, first.parent_path() / fmt::format("{}.jpg", i));

    const auto driver = belongings.OpenHome();
    Bench::AtMost("Worst frame in a gallery of 1,000 photos",
                  WorstFrameOfList(*driver, GameConstants::PHOTO_SLIME, "PhotoPicker"), FRAME_LIMIT_MS, "ms");

    if (!TriggerInGameSettingsPhoto::SetPhotoTexturePath(first)) std::abort();
    Platform::IGallery& pictures = *driver->GetDevice().gallery;
    const double decoding = Bench::Ms([&pictures] { TriggerInGameSettingsPhoto::LoadSavedTexture(pictures); });
    // Judged as a share of one decoding, which ties the limit to the machine's own speed: if
    // decoding takes 50 ms, asking may take 0.5 ms.
    const double asking =
        Bench::MedianMs([&pictures] { TriggerInGameSettingsPhoto::IsAvailableSavedTexture(pictures); });
    Bench::AtMost("Asking whether the photo is available", asking / decoding, 0.01, "decodings");
});

/// Opens the invitation's step that asks for the contacts.
std::unique_ptr<Driver> OpenContactsAccess(const Belongings& belongings, int count) {
    std::string cards;
    // The number is padded to at least five digits: contact 7 gets 55500007, and contact 123456
    // gets 555123456.
    for (int i = 0; i < count; ++i) cards += fmt::format("BEGIN:VCARD\nN:{0};Friend\nTEL:555{0:05}\nEND:VCARD\n", i);
    belongings.Write("friends.vcf", cards);

    auto driver = belongings.OpenHome();
    for (const std::string button : {"InviteButton", "InviteAcceptButton", "AccessContinueButton"}) {
        driver->Wait(1);
        Bench::Do(*driver, "tap " + button);
    }
    return driver;
}

const Bench::Case contacts("contacts", [] {
    const Belongings belongings;
    const auto driver = OpenContactsAccess(belongings, 10000);
    Bench::AtMost("Worst frame in a list of 10,000 contacts", WorstFrameOfList(*driver, "AllowButton", "ContactName"),
                  FRAME_LIMIT_MS, "ms");
});

const Bench::Case contactList("contact list", [] {
    const Belongings belongings;
    const auto driver = OpenContactsAccess(belongings, 300000);
    driver->Wait(0.5f);
    driver->TakeStats();
    Bench::Do(*driver, "tap AllowButton");
    Bench::Do(*driver, "until shown ContactName");
    driver->Wait(0.5f);
    Bench::AtMost("Worst frame opening a list of 300,000 contacts", driver->TakeStats().worstFrameMs, FRAME_LIMIT_MS,
                  "ms");
});

/// A search on each keystroke, from most of the list down to one, and back to all of it.
const Bench::Case contactSearch("contact search", [] {
    const Belongings belongings;
    const auto driver = OpenContactsAccess(belongings, 300000);
    Bench::Do(*driver, "tap AllowButton");
    Bench::Do(*driver, "until shown ContactName");
    Bench::Do(*driver, "tap SearchField");
    driver->Wait(0.5f);
    driver->TakeStats();
    for (int round = 0; round < Bench::Repeats(5); ++round) {
        for (const char* key : {"1", "4", "1", "5", "9"}) {
            Bench::Do(*driver, fmt::format("type {}", key));
            driver->Frames();
        }
        // As many erasures as keys, so each round starts again from an empty search and the whole
        // list.
        for (int erased = 0; erased < 5; ++erased) {
            Engine::SyntheticInput::PressKey(Engine::Key::Backspace);
            driver->Frames(2);
        }
    }
    Bench::AtMost("Worst frame of a search among 300,000 contacts", driver->TakeStats().worstFrameMs, FRAME_LIMIT_MS,
                  "ms");
});

}  // namespace
