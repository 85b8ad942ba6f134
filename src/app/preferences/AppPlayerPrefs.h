#pragma once

#include <memory>
#include <string>

#include "engine/core/Result.h"

namespace Platform {
class KeyValueStore;
}

namespace Tessavo::ApplicationUtils {

/// The facade over the stored preferences. Every write is saved at once. Main thread.
class AppPlayerPrefs {
public:
    static bool HasKey(const std::string& key);

    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    /// True only for a stored 1.
    static bool GetBool(const std::string& key, bool defaultValue = false);

    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetBool(const std::string& key, bool value);

    /// A deletion reaches the disk with the next write or save.
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    /// Writes what is not on disk yet: after a failed save, the values stay in memory and this tries them again. The
    /// setters save by themselves and log a failure; a caller that tells the user of a change asks this afterwards.
    static Engine::Result<> Save();

    /// Puts this store behind the facade, as the data folder does when it opens and closes. The caches stay.
    static void Use(std::shared_ptr<Platform::KeyValueStore> preferences);
    static const std::shared_ptr<Platform::KeyValueStore>& Store();
    /// For when the store behind the facade is exchanged.
    static void ClearCaches();
};

}  // namespace Tessavo::ApplicationUtils
