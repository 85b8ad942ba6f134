#include "content/download/ContentLoader.h"

#include <algorithm>

#include "app/debug/AppDebugModes.h"
#include "app/files/AppFilesManager.h"
#include "app/lifecycle/AssetCache.h"
#include "app/preferences/AppPlayerPrefs.h"
#include "content/config/AssetsConfig.h"
#include "content/config/ConfigReader.h"
#include "content/download/ContentFile.h"
#include "content/download/Storage.h"
#include "engine/core/Application.h"
#include "platform/storage/Files.h"

namespace Tessavo::BundlesSystem {
namespace {

using namespace ApplicationUtils;
using Engine::Failure;
using Engine::Result;
namespace Http = Engine::Http;

constexpr DebugTopic LOG{AppDebugModes::BUNDLES};

/// Off the main thread. A bundle is stored here, to spare the frame; a text is handed back, to be enciphered.
Result<std::string> Fetch(const Http::Request& request, std::stop_token stop, const std::string& name,
                          const std::string& path) {
    auto response = Http::Send(request, std::move(stop));
    if (!response) return Failure{response.Error()};
    if (const auto usable = ContentFile::Check(name, response->body); !usable) return Failure{usable.Error()};
    if (ContentFile::IsText(name)) return std::move(response->body);
    const auto stored = Platform::Files::Replace(path, response->body);
    if (stored) return std::string();
    Engine::Log::Error("{}", stored.Error());
    return Failure{stored.Error()};
}

Result<> Keep(const ContentLoader::ContentContainer& content, const Result<std::string>& fetched) {
    if (!fetched) return Failure{fetched.Error()};
    if (ContentFile::IsText(content.ContentName)) {
        return ContentLoader::SaveTextData(*fetched, content.ContentName, content.Version);
    }
    AppPlayerPrefs::SetInt(content.ContentName, content.Version);
    return {};
}

void ClearCacheOfOtherVersion() {
    const std::string version(Engine::Application::Version());
    if (AppPlayerPrefs::GetString("saveVersion", "1.0.0") == version) return;
    AssetCache::Clear();
    AppPlayerPrefs::SetString("saveVersion", version);
}

}  // namespace

ContentLoader::ContentLoader(ConfigReader& configReader, Scheduler& scheduler, CloudStorage::Storage& storage)
    : configReader(configReader),
      scheduler(scheduler),
      storage(storage),
      worker(Engine::Worker::AtExit::Drop, MAX_COUNT_CONNECTION + 1) {}

ContentLoader::~ContentLoader() {
    stop.request_stop();
}

void ContentLoader::Initialize() {
    if (storage.IsInit()) return FetchList();
    storage.SubscribeToUpdateStatus({this, &ContentLoader::FetchList});
}

void ContentLoader::Dispose() {
    scheduler.UnscheduleAllMethodForTarget(this);
    storage.UnSubscribeToUpdateStatus(this);
}

void ContentLoader::AddToQueueForDownloads(const std::string& contentName, int version) {
    Enqueue({contentName, version});
    SchedulePass(REQUEST_PASS_SECONDS);
}

bool ContentLoader::IsDownloadingContent(const std::string& contentName) const {
    return listDownloadContentNow.contains(contentName);
}

float ContentLoader::GetDownloadProgress(const std::string& contentName) const {
    const auto found = progressLib.find(contentName);
    return found == progressLib.end() ? 0 : found->second->load();
}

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
    return Platform::Files::Exists(AppFilesManager::DataPathForFile(contentName)) &&
           AppPlayerPrefs::GetInt(contentName) == version;
}

Result<> ContentLoader::SaveTextData(const std::string& data, const std::string& name, int version) {
    auto written = AppFilesManager::WriteTextIntoFileWithProtection(data, AppFilesManager::DataPathForFile(name));
    if (!written) return written;
    // The version goes last, as it is what stops the file from being fetched again.
    AppPlayerPrefs::SetString(ConfigReader::AppVersionKey(name), std::string(Engine::Application::Version()));
    AppPlayerPrefs::SetInt(name, version);
    return {};
}

void ContentLoader::FetchList() {
    const auto launch = [this](bool isFresh) {
        if (!isFresh) DebugTopic{AppDebugModes::CONNECTION_MANAGER, "Fail Load Assets Config"}("check connection!");
        ServiceLaunch();
    };
    storage.GetDownloadUrl(
        AssetsConfig::FILE_NAME,
        {this, [this, launch](const std::string& url) { Download({AssetsConfig::FILE_NAME}, url, launch); }},
        {this, [launch](const std::string&) { launch(false); }});
}

void ContentLoader::ServiceLaunch() {
    DebugTopic{AppDebugModes::COMMON}("Initialize : ContentLoader");
    ClearCacheOfOtherVersion();
    const auto config = configReader.LoadConfigWithCheckDownloadedOrLoadLocal<AssetsConfig>(AssetsConfig::FILE_NAME);
    if (!config) Engine::Log::Info("Initialize fail : ContentLoader");
    for (const AssetsItem& item : config.value_or(AssetsConfig()).AllDynamicContent) {
        if (!IsValidAsset(item.AssetName, item.Version)) Enqueue({item.AssetName, item.Version});
    }
    SchedulePass(FIRST_PASS_SECONDS);
}

void ContentLoader::Enqueue(const ContentContainer& content) {
    const std::string& name = content.ContentName;
    const bool isQueued = std::ranges::count(listNeedDownloadContent, name, &ContentContainer::ContentName) > 0;
    if (ContentFile::IsFetchable(name) && !isQueued && !IsDownloadingContent(name)) {
        listNeedDownloadContent.push_back(content);
    }
}

void ContentLoader::SchedulePass(float delay) {
    scheduler.UnscheduleTask(invokeLoadTask);
    invokeLoadTask = scheduler.CallMethodWithDelay(this, &ContentLoader::LoadNext, delay);
}

void ContentLoader::LoadNext() {
    if (listNeedDownloadContent.empty() && listDownloadContentNow.empty()) return LoadAllContentEvent.Raise();

    // A copy, since a provider that answers at once changes the queue.
    const std::vector newestFirst(listNeedDownloadContent.rbegin(), listNeedDownloadContent.rend());
    for (const ContentContainer& content : newestFirst) {
        if (!awaitingAddress.insert(content.ContentName).second) continue;
        const auto leaveQueue = [this, name = content.ContentName] {
            awaitingAddress.erase(name);
            std::erase_if(listNeedDownloadContent, [&](const auto& queued) { return queued.ContentName == name; });
        };
        const auto onAddress = [this, content, leaveQueue](const std::string& url) {
            leaveQueue();
            LoadNextContent(content, url);
        };
        const auto onNoAddress = [this, content, leaveQueue](const std::string&) {
            leaveQueue();
            DefaultCallbackFail(content);
        };
        storage.GetDownloadUrl(content.ContentName, {this, onAddress}, {this, onNoAddress});
        if (listDownloadContentNow.size() >= MAX_COUNT_CONNECTION) break;
    }
}

void ContentLoader::LoadNextContent(const ContentContainer& content, const std::string& url) {
    Download(content, url, [this, content](bool isStored) {
        isStored ? DefaultCallbackSuccess(content.ContentName) : DefaultCallbackFail(content);
        LoadNext();
    });
}

void ContentLoader::Download(const ContentContainer& content, const std::string& url, std::function<void(bool)> done) {
    const std::string& name = content.ContentName;
    listDownloadContentNow.insert(name);
    const auto progress = progressLib[name] = std::make_shared<std::atomic<float>>(0.0f);
    const Http::Request request{.url = url, .limits = limits, .progress = [progress](float part) { *progress = part; }};

    const auto fetch = [request, token = stop.get_token(), name, path = AppFilesManager::DataPathForFile(name)] {
        return Fetch(request, token, name, path);
    };
    worker.Run(this, fetch, [this, content, url, done = std::move(done)](const Result<std::string>& fetched) {
        const Result<> kept = Keep(content, fetched);
        listDownloadContentNow.erase(content.ContentName);
        if (kept) {
            progressLib.erase(content.ContentName);
            LOG.As("Successfully")("download content {}", Http::WithoutCredentials(url));
        } else {
            LOG.As("Error")("download error from path {}, error: {}", Http::WithoutCredentials(url), kept.Error());
        }
        done(bool(kept));
    });
}

void ContentLoader::DefaultCallbackFail(const ContentContainer& content) {
    int& failures = attemptsToDownload.try_emplace(content.ContentName, -1).first->second;
    if (++failures > MAX_ATTEMPT_DOWNLOAD) {
        failures = 0;
    } else {
        Enqueue(content);
    }
    ContentLoadFailEvent.Raise(content.ContentName);
}

}  // namespace Tessavo::BundlesSystem
