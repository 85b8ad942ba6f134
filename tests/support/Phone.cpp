/*
 * Keeps a device's state in one folder while runs of the app come and go. Start writes the current
 * settings to a file and passes its path, so later changes to them wait for the next start. The
 * app is the last member, so its run ends before the folder is destroyed.
 */
#include "support/Phone.h"

#include <sstream>
#include <thread>

#include "app/preferences/GamePrefs.h"

using nlohmann::json;

Phone::Phone(User user) {
    settings["device"] = {{"opener", Recorder("opener")},
                          {"scheduler", Recorder("scheduler")},
                          {"picturesDir", folder / "pictures"},
                          {"contactsDir", folder / "contacts"},
                          {"simState", 5}};
    if (user == User::Returning) SetPreference(GamePrefs::Is_SCREENS_ONBOARDING_COMPLETED, 1);
}

Drive& Phone::Start(std::vector<std::string> options) {
    // Without this, the new process would start before the old one was released, and both would
    // use the same data folder.
    Quit();
    options.insert(options.end(),
                   {"--data-dir", folder / "data", "--settings", folder.Write("settings.json", settings.dump())});
    app = std::make_unique<Drive>(std::move(options));
    return *app;
}

void Phone::SetPreference(const std::string& key, const json& value) {
    // The whole file is read and rewritten, so the other keys survive.
    json preferences = Preferences();
    preferences[key] = value;
    folder.Write("data/prefs.json", preferences.dump());
}

json Phone::Preferences() const {
    const std::string text = folder.Read("data/prefs.json");
    return text.empty() ? json::object() : json::parse(text);
}

std::vector<json> Phone::Journal(const std::string& service) const {
    std::vector<json> events;
    for (const std::string& line : Lines("data/analytics/" + service + ".jsonl")) events.push_back(json::parse(line));
    return events;
}

std::string Phone::Recorder(const std::string& name) const {
    // The script appends to its own path plus ".calls", which is where Calls looks. Arguments are
    // joined by spaces.
    const auto program = folder.Write(name, "#!/bin/sh\nprintf '%s\\n' \"$*\" >> \"$0.calls\"\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    return program;
}

std::vector<std::string> Phone::Lines(const std::string& file) const {
    std::istringstream text(folder.Read(file));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> Phone::Calls(const std::string& program, size_t count) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // On a timeout the caller gets the lines there are, possibly fewer than count.
    while (Lines(program + ".calls").size() < count && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    return Lines(program + ".calls");
}
