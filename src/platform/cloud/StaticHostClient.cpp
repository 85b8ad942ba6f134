/*
 * Provides sign-in, download addresses and remote configuration on top of a plain file host.
 * Configuration moves through three stages: Download fills the fetched values and the cache file,
 * ActivateFetchedConfig copies them to the active ones, and the getters read those before the
 * defaults. The constructor fills both from the cache file, so the last known values are there
 * before a request is made. Answers run on the worker, and the fetched values are the part shared
 * between threads, under the mutex.
 */
#include "platform/cloud/StaticHostClient.h"

#include <strings.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/net/Http.h"
#include "platform/device/Device.h"
#include "platform/device/Reachability.h"
#include "platform/storage/KeyValueStore.h"

namespace Platform {
namespace {

using Engine::Failure;
using Engine::Json;
using Engine::Result;
using namespace std::chrono_literals;

constexpr const char* ANONYMOUS_ID_KEY = "cloud:anonymousId";
constexpr const char* OFFLINE = "There is no network";
/// A cache from further in the future than this was written by a clock that has since been set back.
constexpr int64_t CLOCK_SLACK_SECONDS = 60;
constexpr Engine::Http::Limits CONFIG_LIMITS{.connect = 5s, .stall = 5s, .total = 10s, .bodyBytes = 1 << 20};
/// A longer value is none that the app knows of, and leaves the key at its default.
constexpr size_t MAX_VALUE_BYTES = 256;

// Made on first use from four words of eight hex digits, 32 characters in all, and stored so that
// later calls return the same one. If saving fails, the id is still returned.
std::string AnonymousId(KeyValueStore& store) {
    if (auto stored = store.Get<std::string>(ANONYMOUS_ID_KEY)) return *stored;
    std::string id;
    for (int word = 0; word < 4; ++word) id += fmt::format("{:08x}", Engine::Random::Bits());
    store.Set(ANONYMOUS_ID_KEY, id);
    if (const auto saved = store.Save(); !saved) Engine::Log::Error("{}", saved.Error());
    return id;
}

// Everything is kept as text: true becomes "true" and 5 becomes "5", which ConfigFlag and
// ConfigText rely on. A null is left out, so the default shows through.
std::map<std::string, std::string> ValuesOf(const Json& object) {
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : object.items()) {
        if (value.is_null()) continue;
        std::string text = value.is_string() ? value.get<std::string>() : value.dump();
        if (text.size() <= MAX_VALUE_BYTES) values[key] = std::move(text);
    }
    return values;
}

/// Tells one host's cache from another's without writing down an address that may hold a password.
size_t Fingerprint(const std::string& url) {
    return std::hash<std::string>()(url);
}

}  // namespace

// Join gets a copy of the address, so it is still intact when hasHost looks at it.
StaticHostClient::StaticHostClient(Device& device, std::string baseUrl, std::string cacheFile)
    : device(device),
      configUrl(Join(baseUrl, "remoteConfig.json")),
      cacheFile(std::move(cacheFile)),
      hasHost(!baseUrl.empty()) {
    LoadCache();
}

StaticHostClient::~StaticHostClient() {
    // Ends a download in progress. The worker is the last member and so the first destroyed, while
    // the members its jobs use still exist.
    stop.request_stop();
}

// A base of "files" and one of "files/" give the same result. Only the path is escaped; the base
// is taken as it stands.
std::string StaticHostClient::Join(std::string base, const std::string& path) {
    if (!base.ends_with('/')) base += '/';
    return base + Engine::Http::EscapePath(path);
}

template <class T>
void StaticHostClient::Reply(Answer<T> answer, Result<T> result) {
    worker.Run([answer = std::move(answer), result = std::move(result)] { answer(result); });
}

void StaticHostClient::CheckAndFixDependencies(Answer<> answer) {
    Reply<void>(std::move(answer), hasHost ? Result<>() : Failure{"There is no storage address"});
}

void StaticHostClient::SignInAnonymously(Answer<User> answer) {
    if (!device.reachability->IsReachable()) return Reply<User>(std::move(answer), Failure{OFFLINE});
    // The id is looked up here, on the calling thread, and just the answer is left to the worker.
    Reply<User>(std::move(answer), User{"Anonymous", AnonymousId(*device.secureStore)});
}

void StaticHostClient::GetDownloadUrl(const std::string& bucket, const std::string& path, Answer<std::string> answer) {
    if (!device.reachability->IsReachable()) return Reply<std::string>(std::move(answer), Failure{OFFLINE});
    Reply<std::string>(std::move(answer), Join(bucket, path));
}

void StaticHostClient::FetchConfig(std::chrono::seconds cacheExpiration, Answer<> answer) {
    const int64_t now = std::chrono::system_clock::to_time_t(Engine::Time::WallClock());
    // With now at 10000 and an expiry of 3600, a cache from 6401 is served but one from 6400 is
    // fetched again. One from 10060 still passes, one from 10061 does not.
    if (cachedAt && *cachedAt <= now + CLOCK_SLACK_SECONDS && *cachedAt > now - cacheExpiration.count())
        return Reply<void>(std::move(answer), {});
    if (!device.reachability->IsReachable()) return Reply<void>(std::move(answer), Failure{OFFLINE});
    worker.Run([this, now, answer = std::move(answer)] { answer(Download(now)); });
}

void StaticHostClient::ActivateFetchedConfig() {
    const std::scoped_lock lock(mutex);
    // Copied, not moved, so activating twice without a new fetch changes nothing.
    active = fetched;
}

std::string StaticHostClient::ConfigText(const std::string& key) const {
    // An active value wins even when it is empty.
    if (active.contains(key)) return active.at(key);
    return defaults.contains(key) ? defaults.at(key) : "";
}

// Case does not matter. Any other text, as well as a key that is unknown, reads as false.
bool StaticHostClient::ConfigFlag(const std::string& key) const {
    const std::string text = ConfigText(key);
    return std::ranges::any_of(std::array{"true", "1", "yes", "on"},
                               [&](const char* word) { return strcasecmp(text.c_str(), word) == 0; });
}

void StaticHostClient::LoadCache() {
    const auto text = Files::Read(cacheFile, 16 * Files::MiB);
    // The members of the values, and the three of the cache itself.
    auto cache = Engine::ParseJson(text ? *text : "", Engine::MAX_FETCHED_MEMBERS + 3);
    if (!cache || !cache->is_object()) return;
    Json& fields = *cache;
    // Looking up a missing field adds a null, so a cache without these fields is turned down here
    // instead of throwing.
    if (fields["host"] != Fingerprint(configUrl) || !fields["values"].is_object()) return;
    // No lock is needed, as this runs in the constructor before any job is started.
    active = fetched = ValuesOf(fields["values"]);
    // Without a time the values are still used, but the next FetchConfig does not count them as
    // fresh.
    if (fields["fetchedAt"].is_number_integer()) cachedAt = fields["fetchedAt"].get<int64_t>();
}

// Runs on the worker. The checks come before anything is stored, so a failed or unusable response
// leaves both the cache file and the fetched values as they were.
Result<> StaticHostClient::Download(int64_t now) {
    const auto response = Engine::Http::Send({.url = configUrl, .limits = CONFIG_LIMITS}, stop.get_token());
    if (!response) return Failure{response.Error()};
    const auto document = Engine::ParseJson(response->body, Engine::MAX_FETCHED_MEMBERS);
    if (!document) return Failure{"The remote configuration cannot be used: " + document.Error()};
    if (!document->is_object()) return Failure{"The remote configuration is not a JSON object"};

    const Json cache = {{"host", Fingerprint(configUrl)}, {"fetchedAt", now}, {"values", *document}};
    // Failing to save costs only the cache; the fetch still succeeds.
    if (const auto saved = Files::Replace(cacheFile, cache.dump()); !saved) Engine::Log::Error("{}", saved.Error());
    // Locked after the file is written, so that ActivateFetchedConfig does not wait for the disk.
    const std::scoped_lock lock(mutex);
    fetched = ValuesOf(*document);
    return {};
}

}  // namespace Platform
