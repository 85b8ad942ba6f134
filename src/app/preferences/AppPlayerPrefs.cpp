/*
 * Reads and writes typed preferences through one shared store, with a cache for each type beside
 * it. A read asks the store first and refreshes the cache from it; if the store has no value, it
 * falls back to the cache, then to the caller's default. A write puts the value in the store,
 * saves, and updates the cache. The store can be exchanged under the caches, so whoever does that
 * must also decide whether to clear them.
 */
#include "app/preferences/AppPlayerPrefs.h"

#include <unordered_map>

#include "app/debug/AppDebugModes.h"
#include "engine/core/Log.h"
#include "platform/storage/KeyValueStore.h"

namespace Tessavo::ApplicationUtils {
namespace {

constexpr DebugTopic LOG{AppDebugModes::APP_PLAYER_PREFS, "AppPlayerPrefs"};

/// In memory alone until a data folder hands over its own.
std::shared_ptr<Platform::KeyValueStore> store = std::make_shared<Platform::KeyValueStore>();

/// Mirrors the values of one type that were read or written in this run. `Stored` is their type in the store.
template <class T, class Stored = T>
struct Cache {
    const char* typeName;
    std::unordered_map<std::string, T> values;

    // The default is returned but not cached, so asking for a missing key does not make HasKey
    // true.
    T Get(const std::string& key, const T& defaultValue) {
        if (const auto stored = store->Get<Stored>(key)) {
            if constexpr (std::is_same_v<T, bool>) {
                // SetBool stores true as 1 and false as 0; any other number, such as 2, reads as
                // false.
                values[key] = *stored == 1;
            } else {
                values[key] = *stored;
            }
        }
        const auto cached = values.find(key);
        const T result = cached == values.end() ? defaultValue : cached->second;
        LOG("Get key ({}) '{}' to value '{}'", typeName, key, result);
        return result;
    }

    void Set(const std::string& key, const T& value) {
        store->Set(key, Stored(value));
        // A store that could not be read was reported at the start, and every write would only say so again.
        const auto saved = store->Save();
        // A failed save is logged, not returned, and the cache is still updated below, so reads in
        // this run can give the new value.
        if (!saved && !store->IsUnreadable()) Engine::Log::Error("{}", saved.Error());
        LOG("Set key ({}) '{}' to value '{}'", typeName, key, value);
        values[key] = value;
    }
};

Cache<float> cachedFloatValues{"float"};
Cache<int> cachedIntValues{"int"};
Cache<std::string> cachedStringValues{"string"};
Cache<bool, int> cachedBoolValues{"bool"};

// One key can sit in several caches when it was used under more than one type, so checks and
// deletions must go through all four.
void ForEachCache(auto action) {
    action(cachedFloatValues.values);
    action(cachedIntValues.values);
    action(cachedStringValues.values);
    action(cachedBoolValues.values);
}

}  // namespace

bool AppPlayerPrefs::HasKey(const std::string& key) {
    bool isCached = false;
    ForEachCache([&](const auto& values) { isCached |= values.contains(key); });
    return isCached || store->Has(key);
}

std::string AppPlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return cachedStringValues.Get(key, defaultValue);
}

int AppPlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return cachedIntValues.Get(key, defaultValue);
}

float AppPlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return cachedFloatValues.Get(key, defaultValue);
}

bool AppPlayerPrefs::GetBool(const std::string& key, bool defaultValue) {
    return cachedBoolValues.Get(key, defaultValue);
}

void AppPlayerPrefs::SetString(const std::string& key, const std::string& value) {
    cachedStringValues.Set(key, value);
}

void AppPlayerPrefs::SetInt(const std::string& key, int value) {
    cachedIntValues.Set(key, value);
}

void AppPlayerPrefs::SetFloat(const std::string& key, float value) {
    cachedFloatValues.Set(key, value);
}

void AppPlayerPrefs::SetBool(const std::string& key, bool value) {
    cachedBoolValues.Set(key, value);
}

void AppPlayerPrefs::DeleteKey(const std::string& key) {
    // The caches must forget the key as well as the store: a value left here would come back from
    // Get as the fallback.
    ForEachCache([&](auto& values) { values.erase(key); });
    store->Delete(key);
}

void AppPlayerPrefs::DeleteAll() {
    LOG("Reset all keys");
    ClearCaches();
    store->DeleteAll();
}

Engine::Result<> AppPlayerPrefs::Save() {
    return store->Save();
}

void AppPlayerPrefs::Use(std::shared_ptr<Platform::KeyValueStore> preferences) {
    store = std::move(preferences);
}

const std::shared_ptr<Platform::KeyValueStore>& AppPlayerPrefs::Store() {
    // This refers to the variable itself, so after Use it shows the new store; copy the pointer to
    // keep the old one.
    return store;
}

void AppPlayerPrefs::ClearCaches() {
    ForEachCache([](auto& values) { values.clear(); });
}

}  // namespace Tessavo::ApplicationUtils
