/*
 * Downloads content files, stores them with their version and retries those that failed for a
 * passing reason. A request enters through Enqueue, and LoadNext asks the storage for its address.
 * Download then runs Fetch on the worker, and Keep records the result before the success or
 * failure event is raised. At start-up FetchList gets the list first, and ServiceLaunch queues
 * what it names. The queue, the names awaiting an address and the running downloads are separate
 * collections, and a name must leave each at the right step or later requests for it are ignored.
 */
#include "content/download/ContentLoader.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <limits>
#include <utility>

#include "app/debug/AppDebugModes.h"
#include "app/files/AppFilesManager.h"
#include "app/lifecycle/AssetCache.h"
#include "app/preferences/AppPlayerPrefs.h"
#include "app/startup/DeploymentSettings.h"
#include "content/config/AssetsConfig.h"
#include "content/config/ConfigReader.h"
#include "content/download/ContentFile.h"
#include "content/download/Storage.h"
#include "engine/core/Application.h"
#include "platform/device/Device.h"
#include "platform/device/Reachability.h"
#include "platform/storage/Files.h"

namespace Tessavo::BundlesSystem {
namespace {

using namespace ApplicationUtils;
using Engine::Failure;
using Engine::Result;
namespace Http = Engine::Http;

constexpr DebugTopic LOG{AppDebugModes::BUNDLES};
constexpr uintmax_t MB = uintmax_t(1) << 20;

/// A disk that refused a write for want of space, whatever the system called it.
Failure AsStoringFailure(const Failure& failure) {
    // All three codes become ENOSPC, so IsWorthRetrying and callers of LastFailureCode see one
    // code for a full disk.
    const bool isFull = failure.code == ENOSPC || failure.code == EDQUOT || failure.code == EFBIG;
    return {failure.message, isFull ? ENOSPC : failure.code};
}

/// How many bytes may still be written beside the data folder and leave the reserve free. Any thread.
uintmax_t RoomAbove(uintmax_t reserve) {
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(AppFilesManager::RootPath(), error);
    if (error) return std::numeric_limits<uintmax_t>::max();  // A disk that cannot say is left to refuse the write.
    // The values are unsigned, so the comparison keeps the subtraction from wrapping. With a
    // reserve of 100 MB, 130 MB available leaves 30 MB of room, and 90 MB leaves 0.
    return space.available > reserve ? space.available - reserve : 0;
}

Failure NoRoom(const std::string& name) {
    Failure failure{"There is no room left on the device for " + name, ENOSPC};
    Engine::Log::Error("{}", failure.message);
    return failure;
}

/// Off the main thread. A bundle is stored here, to spare the frame; a text is enciphered here and handed back, to be
/// stored with its password. Neither may leave less than `reserve` bytes free on the disk.
Result<AppFilesManager::Protected> Fetch(Http::Request request, std::stop_token stop, const std::string& name,
                                         const std::string& path, uintmax_t reserve) {
    const uintmax_t room = RoomAbove(reserve);
    if (room == 0) return NoRoom(name);
    // Must be worked out before the limit is lowered. If a text may have 256 KB but there is room
    // for 40 KB, EFBIG means a full disk; with 1 MB of room it means that the file itself is too
    // large.
    const bool isRoomTheLimit = room < request.limits.bodyBytes;
    request.limits.bodyBytes = std::min<uintmax_t>(request.limits.bodyBytes, room);
    auto response = Http::Send(request, std::move(stop));
    if (!response) return isRoomTheLimit && response.Code() == EFBIG ? NoRoom(name) : response.AsFailure();
    // Checked before anything is written, so damaged bytes never replace the stored copy.
    if (const auto usable = ContentFile::Check(name, response->body); !usable) {
        return Failure{usable.Error(), ContentLoader::DAMAGED};
    }
    if (response->body.size() > RoomAbove(reserve)) return NoRoom(name);  // Others took the room meanwhile.
    if (ContentFile::IsText(name)) return AppFilesManager::Protect(response->body);
    const auto stored = Platform::Files::Replace(path, response->body);
    // For a bundle the empty value only signals success, and Keep does not look at it.
    if (stored) return AppFilesManager::Protected();
    Engine::Log::Error("{}", stored.Error());
    return AsStoringFailure(stored.AsFailure());
}

Result<> Keep(const ContentLoader::ContentContainer& content, const Result<AppFilesManager::Protected>& fetched) {
    if (!fetched) return fetched.AsFailure();
    if (ContentFile::IsText(content.ContentName)) {
        const auto saved = ContentLoader::SaveProtectedText(*fetched, content.ContentName, content.Version);
        if (!saved) return AsStoringFailure(saved.AsFailure());
        return {};
    }
    // Fetch has already put the bundle in place, so only its version is missing. Recording it
    // after the file means that a failed write is never marked as the new version.
    AppPlayerPrefs::SetInt(content.ContentName, content.Version);
    return {};
}

/// Trying again cannot help a file that found no room, no server or no time to arrive in, nor one that the host
/// sends damaged or too large: each would only cost the user the same bytes again.
bool IsWorthRetrying(int code) {
    // Other codes do get another try, including the 0 that LoadNext gives when a reachable storage
    // has no address.
    return code != ENOSPC && code != ENETUNREACH && code != ETIMEDOUT && code != ContentLoader::DAMAGED &&
           code != EFBIG;
}

void ClearCacheOfOtherVersion() {
    const std::string version(Engine::Application::Version());
    // With nothing saved the version counts as "1.0.0". The new one is saved only after the
    // clearing, so a run that ends between the two clears again at the next start.
    if (AppPlayerPrefs::GetString("saveVersion", "1.0.0") == version) return;
    AssetCache::Clear();
    AppPlayerPrefs::SetString("saveVersion", version);
}

}  // namespace

ContentLoader::ContentLoader(ConfigReader& configReader, Scheduler& scheduler, CloudStorage::Storage& storage,
                             Platform::Device& device)
    : configReader(configReader),
      scheduler(scheduler),
      storage(storage),
      device(device),
      worker(Engine::Worker::AtExit::Drop, MAX_COUNT_CONNECTION + 1) {
    const auto& settings = Velmora::DeploymentSettings::Current().storage;
    limits.total = std::chrono::seconds(settings.downloadSeconds);
    // Zero or a negative number of seconds falls back to the default of 300.
    if (limits.total <= std::chrono::seconds(0)) limits.total = DOWNLOAD_SECONDS;
    const int reserveMb = settings.reserveMb;
    // Only a negative setting means the default; 0 is accepted and reserves nothing. The sign is
    // tested before the conversion, which would turn -1 into a huge unsigned number.
    reserveBytes = reserveMb < 0 ? RESERVE_BYTES : uintmax_t(reserveMb) * MB;
}

ContentLoader::~ContentLoader() {
    // Downloads and size requests hold tokens of this source. The stop is requested before the
    // members are destroyed, so the worker's tasks can already see it when the worker goes.
    stop.request_stop();
}

void ContentLoader::Initialize() {
    // A storage that is ready now is asked at once; otherwise its Ready event starts the fetch.
    if (storage.IsInit()) return FetchList();
    storage.SubscribeToUpdateStatus({this, &ContentLoader::FetchList});
}

void ContentLoader::Dispose() {
    // Drops the waiting passes and retries. Requests already running are stopped by the destructor
    // instead.
    scheduler.UnscheduleAllMethodForTarget(this);
    storage.UnSubscribeToUpdateStatus(this);
}

void ContentLoader::AddToQueueForDownloads(const std::string& contentName, int version) {
    Enqueue({contentName, version});
    // Each call replaces the waiting pass, so the pass comes 0.1 seconds after the last request of
    // a burst.
    SchedulePass(REQUEST_PASS_SECONDS);
}

bool ContentLoader::IsDownloadingContent(const std::string& contentName) const {
    // True only while the file itself is being transferred, not while it is queued, awaiting its
    // address or waiting for a retry.
    return listDownloadContentNow.contains(contentName);
}

int ContentLoader::LastFailureCode(const std::string& contentName) const {
    const auto found = failureCodes.find(contentName);
    // A later success does not clear the code.
    return found == failureCodes.end() ? 0 : found->second;
}

float ContentLoader::GetDownloadProgress(const std::string& contentName) const {
    const auto found = progressLib.find(contentName);
    // A success removes the entry, so a finished file reads 0 just as one never started does.
    // Completion has to be learned from the event, not from a value of 1.
    return found == progressLib.end() ? 0 : found->second->load();
}

// Asks the storage for the address, then sends a HEAD request on the worker. No address, a failed
// request and a response without a length all answer false and 0.
void ContentLoader::GetSizeOfAsset(const std::string& contentName, Engine::Callback<bool, int> callback) {
    const auto answer = [callback](const Result<Http::Response>& response) {
        const bool isKnown = response && response->contentLength;
        callback(isKnown, isKnown ? int(*response->contentLength) : 0);
    };
    const auto ask = [this, answer](const std::string& url) {
        const Http::Request request{.url = url, .method = Http::Method::Head, .limits = limits};
        const auto send = [request, token = stop.get_token()] { return Http::Send(request, token); };
        worker.Run(this, send, answer);
    };
    storage.GetDownloadUrl(contentName, {this, ask}, {this, [callback](const std::string&) { callback(false, 0); }});
}

bool ContentLoader::IsValidAsset(const std::string& contentName, int version) {
    // The versions must be equal, so a listed version lower than the stored one also makes the
    // file count as invalid.
    return Platform::Files::Exists(AppFilesManager::DataPathForFile(contentName)) &&
           AppPlayerPrefs::GetInt(contentName) == version;
}

Result<> ContentLoader::SaveTextData(const std::string& data, const std::string& name, int version) {
    const auto prepared = AppFilesManager::Protect(data);
    return prepared ? SaveProtectedText(*prepared, name, version) : prepared.AsFailure();
}

Result<> ContentLoader::SaveProtectedText(const AppFilesManager::Protected& text, const std::string& name,
                                          int version) {
    auto written = AppFilesManager::WriteProtected(text, AppFilesManager::DataPathForFile(name));
    // On a failed write the preferences stay untouched and go on describing the earlier copy.
    if (!written) return written;
    // The version goes last, as it is what stops the file from being fetched again.
    AppPlayerPrefs::SetString(ConfigReader::AppVersionKey(name), std::string(Engine::Application::Version()));
    AppPlayerPrefs::SetInt(name, version);
    return {};
}

void ContentLoader::FetchList() {
    // Ready may be raised again, but only the first call gets past this line.
    if (std::exchange(isListAsked, true)) return;
    // A fetched list, a failed download and a missing address all end in ServiceLaunch, so the app
    // goes on with whatever list configReader can supply.
    const auto launch = [this](bool isFresh) {
        if (!isFresh) DebugTopic{AppDebugModes::CONNECTION_MANAGER, "Fail Load Assets Config"}("check connection!");
        ServiceLaunch();
    };
    storage.GetDownloadUrl(AssetsConfig::FILE_NAME,
                           {this,
                            [this, launch](const std::string& url) {
                                // The list has no version of its own and is stored with 0. It goes
                                // round the queue, so a failure here is neither retried nor raised
                                // as ContentLoadFailEvent.
                                Download({AssetsConfig::FILE_NAME}, url,
                                         [launch](const Result<>& fetched) { launch(bool(fetched)); });
                            }},
                           {this, [launch](const std::string&) { launch(false); }});
}

/// The start-up list may name bundles as well, but those are fetched when a toy is tapped: unasked, they could fill
/// the disk.
bool ContentLoader::IsFetchedAtStart(const AssetsItem& item) {
    return ContentFile::IsReadText(item.AssetName) && !IsValidAsset(item.AssetName, item.Version);
}

void ContentLoader::ServiceLaunch() {
    DebugTopic{AppDebugModes::COMMON}("Initialize : ContentLoader");
    ClearCacheOfOtherVersion();
    const auto config = configReader.LoadConfigWithCheckDownloadedOrLoadLocal<AssetsConfig>(AssetsConfig::FILE_NAME);
    if (!config) Engine::Log::Info("Initialize fail : ContentLoader");
    for (const AssetsItem& item : config.value_or(AssetsConfig()).AllDynamicContent) {
        if (IsFetchedAtStart(item)) Enqueue({item.AssetName, item.Version});
    }
    // Scheduled even if nothing was queued, since a pass that finds no work raises
    // LoadAllContentEvent.
    SchedulePass(FIRST_PASS_SECONDS);
}

void ContentLoader::Enqueue(const ContentContainer& content) {
    const std::string& name = content.ContentName;
    // A request of its own takes the place of a retry, which may be of another version.
    if (const auto retry = pendingRetries.extract(name)) scheduler.UnscheduleTask(retry.mapped());
    // Names are compared without their versions: while a file is queued or downloading, another
    // request for it is ignored, whichever version it asks for.
    const bool isQueued = std::ranges::count(listNeedDownloadContent, name, &ContentContainer::ContentName) > 0;
    if (ContentFile::IsFetchable(name) && !isQueued && !IsDownloadingContent(name)) {
        listNeedDownloadContent.push_back(content);
    }
}

void ContentLoader::SchedulePass(float delay) {
    // At most one pass is waiting, and the newest delay counts even if the earlier pass was due
    // sooner.
    scheduler.UnscheduleTask(invokeLoadTask);
    invokeLoadTask = scheduler.CallMethodWithDelay(this, &ContentLoader::LoadNext, delay);
}

void ContentLoader::LoadNext() {
    // Names awaiting an address are still queued and hold the event back. A file that only waits
    // for its retry is in neither collection, so the event can come before that retry and again
    // after it.
    if (listNeedDownloadContent.empty() && listDownloadContentNow.empty()) return LoadAllContentEvent.Raise();

    // A copy, since a provider that answers at once changes the queue.
    const std::vector newestFirst(listNeedDownloadContent.rbegin(), listNeedDownloadContent.rend());
    for (const ContentContainer& content : newestFirst) {
        // A later pass may find a name whose address is still being looked up; the failed insert
        // keeps it from being asked for twice.
        if (!awaitingAddress.insert(content.ContentName).second) continue;
        const auto leaveQueue = [this, name = content.ContentName] {
            awaitingAddress.erase(name);
            std::erase_if(listNeedDownloadContent, [&](const auto& queued) { return queued.ContentName == name; });
        };
        const auto onAddress = [this, content, leaveQueue](const std::string& url) {
            leaveQueue();
            LoadNextContent(content, url);
        };
        const auto onNoAddress = [this, content, leaveQueue](const std::string& why) {
            // Leaves the queue first, so a handler of the failure event that asks for the file
            // again is not turned away by Enqueue.
            leaveQueue();
            // A provider that could not start, or that the device could not reach, has no address to give.
            const bool isReachable = storage.IsInit() && device.reachability->IsReachable();
            DefaultCallbackFail(content, {why, isReachable ? 0 : ENETUNREACH});
        };
        storage.GetDownloadUrl(content.ContentName, {this, onAddress}, {this, onNoAddress});
        if (listDownloadContentNow.size() >= MAX_COUNT_CONNECTION) break;
    }
}

void ContentLoader::LoadNextContent(const ContentContainer& content, const std::string& url) {
    Download(content, url, [this, content](const Result<>& kept) {
        kept ? DefaultCallbackSuccess(content.ContentName) : DefaultCallbackFail(content, kept.AsFailure());
        // Download has already taken the name off the running set, so this pass can start files
        // left in the queue or, after the last one, raise LoadAllContentEvent.
        LoadNext();
    });
}

void ContentLoader::Download(const ContentContainer& content, const std::string& url,
                             std::function<void(const Result<>&)> done) {
    const std::string& name = content.ContentName;
    listDownloadContentNow.insert(name);
    // The request holds its own share of the counter, so its thread can write to it even after the
    // map entry is erased or replaced, and never touches the map.
    const auto progress = progressLib[name] = std::make_shared<std::atomic<float>>(0.0f);
    Http::Request request{.url = url, .limits = limits, .progress = [progress](float part) { *progress = part; }};
    // Fetch may lower this further to the room on the disk.
    if (ContentFile::IsText(name)) request.limits.bodyBytes = ContentFile::MAX_TEXT_BYTES;

    // Everything is captured by value, because Fetch runs on another thread and must not read the
    // loader's members.
    const auto fetch = [request, token = stop.get_token(), name, path = AppFilesManager::DataPathForFile(name),
                        reserve = reserveBytes] { return Fetch(request, token, name, path, reserve); };
    worker.Run(
        this, fetch, [this, content, url, done = std::move(done)](const Result<AppFilesManager::Protected>& fetched) {
            const Result<> kept = Keep(content, fetched);
            listDownloadContentNow.erase(content.ContentName);
            if (kept) {
                progressLib.erase(content.ContentName);
                LOG.As("Successfully")("download content {}", Http::WithoutCredentials(url));
            } else {
                LOG.As("Error")("download error from path {}, error: {}", Http::WithoutCredentials(url), kept.Error());
            }
            // Called last, when the version, the running set and the progress are all up to date
            // for the code that it calls.
            done(kept);
        });
}

void ContentLoader::DefaultCallbackFail(const ContentContainer& content, const Failure& failure) {
    failureCodes[content.ContentName] = failure.code;
    int& failures = attemptsToDownload.try_emplace(content.ContentName, -1).first->second;
    // With no earlier count, the first failure raises -1 to 0 and waits 0.5 × 1 = 0.5 seconds. The
    // next wait 1, 2, 4, 8 and 16, and the seventh 30 instead of 32. One more makes the count 7,
    // above the limit of 6, and the retries end.
    if (++failures > MAX_ATTEMPT_DOWNLOAD || !IsWorthRetrying(failure.code)) {
        failures = 0;
    } else {
        // A server in trouble gets time to recover, and longer each time.
        const float pause = std::min(firstRetrySeconds * float(1 << failures), longestRetrySeconds);
        const auto retry = [this, content] {
            // The running task removes its own handle first, or Enqueue would take it for a
            // waiting retry and unschedule it.
            pendingRetries.erase(content.ContentName);
            Enqueue(content);
            SchedulePass(0);
        };
        pendingRetries[content.ContentName] = scheduler.CallMethodWithDelay(this, retry, pause);
    }
    // Raised after the retry is recorded, so a handler that asks for the file at once replaces
    // that retry through Enqueue instead of adding to it.
    ContentLoadFailEvent.Raise(content.ContentName);
}

}  // namespace Tessavo::BundlesSystem
