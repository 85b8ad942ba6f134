/*
 * Plays a short session that leaves known data behind, then reads that data back from the files on
 * disk. Make ends by quitting the run and handing over to Of, so both give a result taken from
 * storage and not from the running app. Of finds the password in keys.json and uses it to decrypt
 * the profile.
 */
#include "support/Belongings.h"

#include <fmt/ranges.h>

#include "app/files/CryptoManager.h"
#include "content/profile/SaveData.h"

using nlohmann::json;

namespace {

constexpr const char* CONSENT = "#TestedValue";

// Parsing without exceptions turns missing or malformed text into a value that is not an object,
// so callers get an empty object and their own defaults.
json Object(const std::string& text) {
    const json parsed = json::parse(text, nullptr, false);
    return parsed.is_object() ? parsed : json::object();
}

}  // namespace

Belongings Belongings::Make(Phone& phone) {
    phone.SetPreference(CONSENT, 0);
    Drive& app = phone.Start();
    if (!ArriveHome(app)) throw std::runtime_error("the app does not know a returning user");
    app.DoAll({"tap MySlimesTab", "tap CreateButton", "until scene SlimeCreation", "tap NextButton", "tap SoundTab",
               "tap NextButton", "tap NextButton", "tap ShareCloseButton", "until scene MainScene"});
    for (const std::string toy : {"grey_slime", "honey"}) app.DoAll({"play " + toy, "tap FavoriteToggle"});
    // Quitting waits for the process to exit, so Of reads files that the app has finished writing.
    phone.Quit();
    return Of(phone);
}

Belongings Belongings::Of(const Phone& phone) {
    using Velmora::Scripts::PlayerProfile::SaveData;
    Belongings found;
    const json preferences = Object(phone.folder.Read("data/prefs.json"));
    found.consent = preferences.value(CONSENT, -1);
    const json keys = Object(phone.folder.Read("data/keys.json"));
    const std::string password = keys.value("cryptodata:playerData.dat", "");
    const auto text = Tessavo::ApplicationUtils::CryptoManager::DecryptString(
        phone.folder.Read("data/network/playerData.dat"), password);
    // If decryption or parsing fails, both lists stay empty, while the consent read above is kept.
    if (const auto profile = text ? SaveData::Parse(*text) : Engine::Failure{"unreadable"}) {
        for (const auto& slime : profile->CreativeTriggersList) found.slimes.push_back(slime.Id);
        found.favourites = profile->FavoriteTriggers;
    }
    return found;
}

bool ArriveHome(Drive& app) {
    constexpr int TRIES = 600;  // Ten seconds of the app's time, and the background work's in between.
    for (int tries = 0; tries < TRIES; ++tries) {
        const std::string scene = app.Scene();
        if (scene == "MainScene") return true;
        if (scene.starts_with("OnBoarding")) return false;
        // Looked for on each pass, since the question may appear only after some frames.
        if (app.IsShown("DeclineButton")) app.Do("tap DeclineButton");
        app.Do("frames 1");
    }
    return false;
}

void PrintTo(const Belongings& belongings, std::ostream* out) {
    *out << fmt::format("slimes {}, favourites {}, consent {}", belongings.slimes, belongings.favourites,
                        belongings.consent);
}
