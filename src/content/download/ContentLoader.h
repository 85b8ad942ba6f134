#pragma once

#include <atomic>
#include <cerrno>
#include <map>
#include <set>
#include <stop_token>

#include "app/files/AppFilesManager.h"
#include "app/scheduler/Scheduler.h"
#include "engine/core/Event.h"
#include "engine/core/Worker.h"
#include "engine/net/Http.h"

namespace Platform {
struct Device;
}
namespace Tessavo::ApplicationUtils {
class ConfigReader;
}
namespace Tessavo::CloudStorage {
class Storage;
}

namespace Tessavo::BundlesSystem {

struct AssetsItem;

/// Fetches content into the data folder: at every start the texts that the cloud's list names, and later whatever is
/// asked for. The last file queued is served first. A stored copy is replaced only by a whole and usable one.
/// A download must end within `limits.total` and leave `reserveBytes` free on the disk. A file that failed for want
/// of room, of a connection or of time, or that arrived damaged, is not tried again but when it is next asked for;
/// one that failed otherwise is tried again after a pause that grows.
class ContentLoader : public Engine::Tracked {
public:
    struct ContentContainer {
        std::string ContentName;  ///< With its extension.
        int Version = 0;
    };

    static inline Engine::Event<const std::string&> ContentLoadSuccessEvent;
    /// Raised at every failure, also when the file is tried again.
    static inline Engine::Event<const std::string&> ContentLoadFailEvent;
    static inline Engine::Event<> LoadAllContentEvent;

    /// A bundle of several megabytes on a slow mobile line still arrives in this. "storage.downloadSeconds" sets it.
    static constexpr std::chrono::seconds DOWNLOAD_SECONDS{300};
    /// Left for the profile, the logs and the rest of the device. "storage.reserveMb" sets it.
    static constexpr uintmax_t RESERVE_BYTES = uintmax_t(100) << 20;

    Engine::Http::Limits limits;
    uintmax_t reserveBytes = RESERVE_BYTES;
    /// Before the second try of a file, in seconds; each later one waits twice as long, up to the longest.
    float firstRetrySeconds = 0.5f;
    float longestRetrySeconds = 30;

    ContentLoader(ApplicationUtils::ConfigReader& configReader, ApplicationUtils::Scheduler& scheduler,
                  CloudStorage::Storage& storage, Platform::Device& device);
    ~ContentLoader() override;

    void Initialize();
    void Dispose();

    void AddToQueueForDownloads(const std::string& contentName, int version);
    bool IsDownloadingContent(const std::string& contentName) const;
    /// A file that arrived whole but unfit for use.
    static constexpr int DAMAGED = EBADMSG;

    /// The error number of the file's last failure: ENOSPC with no room, ENETUNREACH with no connection, `DAMAGED`,
    /// else as the request reported it; 0 before any.
    int LastFailureCode(const std::string& contentName) const;
    /// From 0 to 1. A failed download leaves its last value.
    float GetDownloadProgress(const std::string& contentName) const;
    /// Answers with whether the size is known, and the size in bytes.
    void GetSizeOfAsset(const std::string& contentName, Engine::Callback<bool, int> callback);

    static bool IsValidAsset(const std::string& contentName, int version);
    static Engine::Result<> SaveTextData(const std::string& data, const std::string& name, int version);
    /// For a text enciphered beforehand, off the main thread.
    static Engine::Result<> SaveProtectedText(const Tessavo::ApplicationUtils::AppFilesManager::Protected& text,
                                              const std::string& name, int version);

private:
    static constexpr size_t MAX_COUNT_CONNECTION = 5;
    static constexpr int MAX_ATTEMPT_DOWNLOAD = 6;
    static constexpr float FIRST_PASS_SECONDS = 0.01f;
    /// Folds a burst of requests into one pass.
    static constexpr float REQUEST_PASS_SECONDS = 0.1f;

    void FetchList();
    static bool IsFetchedAtStart(const AssetsItem& item);
    void ServiceLaunch();
    void Enqueue(const ContentContainer& content);
    void SchedulePass(float delay);
    void LoadNext();
    void LoadNextContent(const ContentContainer& content, const std::string& url);
    void Download(const ContentContainer& content, const std::string& url,
                  std::function<void(const Engine::Result<>&)> done);
    void DefaultCallbackSuccess(const std::string& name) { ContentLoadSuccessEvent.Raise(name); }
    void DefaultCallbackFail(const ContentContainer& content, const Engine::Failure& failure);

    ApplicationUtils::ConfigReader& configReader;
    ApplicationUtils::Scheduler& scheduler;
    CloudStorage::Storage& storage;
    Platform::Device& device;

    std::vector<ContentContainer> listNeedDownloadContent;
    std::set<std::string> awaitingAddress;
    std::set<std::string> listDownloadContentNow;
    std::map<std::string, int> attemptsToDownload;
    std::map<std::string, int> failureCodes;
    std::map<std::string, ApplicationUtils::Scheduler::TaskHandle> pendingRetries;
    std::map<std::string, std::shared_ptr<std::atomic<float>>> progressLib;  ///< Written by the download's thread.
    ApplicationUtils::Scheduler::TaskHandle invokeLoadTask;
    bool isListAsked = false;  ///< Once a run, as soon as the storage is ready.

    std::stop_source stop;
    Engine::Worker worker;
};

}  // namespace Tessavo::BundlesSystem
