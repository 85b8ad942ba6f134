#pragma once

#include <memory>

#include "fixtures/TempFolder.h"
#include "support/Drive.h"

/// One person's device across runs of the app: its data folder, its settings, and folders of pictures and contacts.
/// Its opener and its scheduler only record what they are given.
class Phone {
public:
    /// A returning user has been through the onboarding.
    enum class User { New, Returning };

    explicit Phone(User user = User::Returning);

    /// Holds "data", "pictures" and "contacts".
    TempFolder folder;
    /// The overlay that the next run gets.
    nlohmann::json settings;

    /// Ends the run before, if there is one, and starts the app.
    Drive& Start(std::vector<std::string> options = {});
    void Quit() { app.reset(); }

    /// Between runs.
    void SetPreference(const std::string& key, const nlohmann::json& value);
    nlohmann::json Preferences() const;

    /// The lines of one of the analytics journals, such as "analytics".
    std::vector<nlohmann::json> Journal(const std::string& service) const;
    /// A line of arguments per call, once there have been `count` calls or 30 s have passed.
    std::vector<std::string> Opened(size_t count) const { return Calls("opener", count); }
    std::vector<std::string> Scheduled(size_t count) const { return Calls("scheduler", count); }

private:
    std::string Recorder(const std::string& name) const;
    std::vector<std::string> Lines(const std::string& file) const;
    std::vector<std::string> Calls(const std::string& program, size_t count) const;

    std::unique_ptr<Drive> app;
};
