/*
 * Opens asset bundles on request, answers the callers that wait for them, and closes the bundles
 * again. A request goes through Open, which withdraws a pending close, then answers at once from
 * an open bundle or queues the caller until OnOpened answers the whole queue. The ways of closing,
 * after a delay, at the end of the frame or with the last object, meet in Close, which passes over
 * bundles marked to stay. The maps are keyed in lower case, so a name is lowered before it reaches
 * them.
 */
#include "content/bundles/BundlesManager.h"

#include <filesystem>

#include "app/debug/AppDebugModes.h"
#include "app/files/AppFilesManager.h"
#include "app/lifecycle/AssetCache.h"
#include "app/preferences/AppPlayerPrefs.h"
#include "app/values/Extension.h"
#include "content/config/ConfigReader.h"
#include "platform/storage/Files.h"

namespace Tessavo::BundlesSystem {
namespace {

using namespace ApplicationUtils;
using Engine::Bundle;
using Extension::ToLower;

constexpr DebugTopic LOG{AppDebugModes::BUNDLES};

constexpr float UNLOAD_DELAY_SECONDS = 2;
constexpr float SCENE_UNLOAD_DELAY_SECONDS = 0.8f;
// Fixed steps, not measurements: 0.45 when a scene's bundle is asked for, 0.75 once the scene or
// an object is loading.
constexpr float OPENING_PROGRESS = 0.45f;
constexpr float OPEN_PROGRESS = 0.75f;

void FreeUnusedObjects(Bundle& bundle) {
    while (bundle.UnloadUnused()) continue;  // Each round frees what the last round's objects held.
}

}  // namespace

// A list that cannot be read leaves an empty one in use, and OnInitialize is not called. Without a
// given list this needs configReader, so Inject must have run.
void BundlesManager::Initialize(std::optional<BundlesConfig> givenConfig) {
    if (!givenConfig) givenConfig = configReader->LoadConfigWithCheckDownloadedOrLoadLocal<BundlesConfig>(ConfigName);
    config = givenConfig.value_or(BundlesConfig());
    if (!givenConfig) return Engine::Log::Info("Initialize fail : BundlesManager");
    isInit = true;
    LOG.As("Initialize success")("BundlesManager");
    OnInitialize();
}

bool BundlesManager::IsBundleExistAndValid(const std::string& bundleName) const {
    return BundlesConfigExtension::IsBundleExistAndValid(config, bundleName);
}

int BundlesManager::GetBundleVersionInConfig(const std::string& bundleName) const {
    return BundlesConfigExtension::GetBundleVersion(config, bundleName);
}

std::string BundlesManager::GetBundlePathFromStreamingAssets(const std::string& relativePath) {
    return AppFilesManager::StreamingBundleDataPath() + '/' + relativePath;
}

// A bundle that failed to open may come this way too: Close then finds nothing to do, but the key
// is still dropped and the listeners are still told.
void BundlesManager::SetAsideDownload(const std::string& bundleName) {
    const std::string name = ToLower(bundleName);
    if (!BundlesConfigExtension::IsExternalBundle(config, name)) return;
    AppPlayerPrefs::DeleteKey(name + BundleExtension);
    if (const auto pendingClose = unloadTaskDictionary.extract(name)) scheduler->UnscheduleTask(pendingClose.mapped());
    // Objects noted from the old copy must not count for the next one, or UnloadUnUsed would wait
    // for names that nobody gives back.
    linkDependencies.erase(name);
    Close(name);
    Engine::Log::Warning("{}{} is set aside, to be downloaded again", name, BundleExtension);
    OnBundleSetAside.Raise(name);
}

void BundlesManager::UnLoadResourcesFromBundle(const std::string& bundleName) {
    const std::string name = ToLower(bundleName);
    // The delay runs from the first request: asked at 0 s and again at 1 s, the bundle still
    // closes at 2 s.
    if (!CanClose(name) || unloadTaskDictionary.contains(name)) return;
    LOG.As("Create task ")("for unLoad reources from bundle {}", name);
    // Someone who flicks through toys would otherwise have a pile of them waiting in memory.
    for (const auto& [waiting, task] : unloadTaskDictionary) {
        // UnloadBundle may have closed a waiting bundle without removing its entry here, and at()
        // would then throw.
        if (IsLoadedBundle(waiting)) FreeUnusedObjects(*loadedBundles.at(waiting).bundle);
    }
    const auto close = [this, name] {
        if (!unloadTaskDictionary.erase(name)) return;  // Cancelled earlier in this very frame.
        Close(name);
        LOG.As("UnLoad reources from bundle")("{}", name);
    };
    unloadTaskDictionary[name] = scheduler->CallMethodWithDelay(this, close, UNLOAD_DELAY_SECONDS);
}

void BundlesManager::UnloadBundle(const std::string& bundleName) {
    StartRoutine(CloseAtEndOfFrame(ToLower(bundleName)));
}

void BundlesManager::UnloadUnUsed(const std::string& bundleName, const std::string& nameObject) {
    const auto objects = linkDependencies.find(ToLower(bundleName));
    // With objects a and b noted, giving back a leaves the bundle open for b; giving back b
    // empties the set and closes it. A name that was not noted changes nothing.
    if (objects == linkDependencies.end() || !objects->second.erase(nameObject) || !objects->second.empty()) return;
    linkDependencies.erase(objects);
    Close(ToLower(bundleName));
    LOG.As("Unload unsused bundle")("{}", bundleName);
}

void BundlesManager::LoadSceneFromBundle(const std::string& bundleName, Engine::Callback<bool> successfully,
                                         Engine::LoadSceneMode mode, Engine::Callback<const std::string&> fail) {
    const std::string name = ToLower(bundleName);
    UpdateProgress(OPENING_PROGRESS);
    // Opened as closable, because UnloadScene closes it later; a bundle that is already open keeps
    // the mark it has.
    Open(name, true, [=, this](Bundle::Opened opened) {
        const auto paths = opened ? (*opened)->Names("Scene") : std::vector<std::string>();
        // The stem drops folder and extension, so Scenes/Room.unity gives Room.
        const std::string scene = paths.empty() ? "" : std::filesystem::path(paths.front()).stem();
        if (!Engine::Scenes::IsRegistered(scene)) {
            const std::string error = opened ? "The bundle names no known scene" : opened.Error();
            fail(fmt::format("{}\n when load scene {} from {}", error, name, PathOf(name)));
            return successfully(false);
        }
        loadedScenesDictionary[name] = scene;
        UpdateProgress(OPEN_PROGRESS);
        Engine::Scenes::Load(scene, mode, {this, [successfully] { successfully(true); }});
    });
}

void BundlesManager::UnloadScene(const std::string& bundleName) {
    const std::string name = ToLower(bundleName);
    if (loadedScenesDictionary.contains(name)) Engine::Scenes::Unload(loadedScenesDictionary[name]);
    const auto unload = [this, name] { UnloadBundle(name); };
    // The bundle outlasts the call by 0.8 s and then closes at the end of a frame, even when no
    // scene was noted for it.
    scheduler->CallMethodWithDelay(this, unload, SCENE_UNLOAD_DELAY_SECONDS);
    LOG.As("Unload scene")("{}", name);
}

void BundlesManager::Inject(Engine::Container& container) {
    scheduler = &container.Get<Scheduler>();
    configReader = &container.Get<ConfigReader>();
}

void BundlesManager::Awake() {
    // Open bundles give up the objects that nobody holds, but stay open themselves.
    AssetCache::Clearing.Add(this, [this] {
        for (auto& [name, item] : loadedBundles) FreeUnusedObjects(*item.bundle);
    });
}

void BundlesManager::LateUpdate() {
    // BeginObjectLoad and EndObjectLoad must stay paired: a count that does not return to zero
    // would have this step reported in each frame from then on.
    if (objectsLoading > 0) UpdateProgress(OPEN_PROGRESS);
}

void BundlesManager::Open(const std::string& bundleName, bool needUnload, OpenHandler handler,
                          std::function<void(Bundle&)> thenInBackground) {
    const std::string name = ToLower(bundleName);
    // This has to come before the answer from an open bundle, or the bundle would close under the
    // caller that has just asked for it.
    if (const auto pendingClose = unloadTaskDictionary.extract(name)) {
        scheduler->UnscheduleTask(pendingClose.mapped());
        LOG.As("Disable unload resources")("{}", name);
    }
    if (IsLoadedBundle(name)) {
        LOG.As("Load bundle from LoadedBundles")("{}", name);
        return handler(loadedBundles[name].bundle);
    }

    // Callers for one name share one opening: the first starts it, later ones only join the list.
    // It is therefore the first caller's needUnload and background work that count.
    auto& waiting = requestedBundlesForDownload[name];
    waiting.push_back(std::move(handler));
    if (waiting.size() > 1) return;
    // A refused name still goes through OnOpened, so its queue is emptied and its caller answered,
    // before Open even returns.
    if (!Platform::Files::IsPlainName(name)) {
        return OnOpened(name, needUnload, Engine::Failure{fmt::format("\"{}\" cannot be a bundle's name", name)});
    }
    Bundle::OpenAsync(PathOf(name),
                      {this, [this, name, needUnload](Bundle::Opened opened) { OnOpened(name, needUnload, opened); }},
                      std::move(thenInBackground));
}

void BundlesManager::OnOpened(const std::string& name, bool needUnload, const Bundle::Opened& opened) {
    if (opened) {
        loadedBundles[name] = {*opened, needUnload};
        LOG.As("Succesfull")("load bundle {}", PathOf(name));
    } else {
        Engine::Log::Error("{}", opened.Error());
        // A download that has gone bad on the disk would otherwise count as present for good.
        if (BundlesConfigExtension::IsExternalBundle(config, name)) AppPlayerPrefs::DeleteKey(name + BundleExtension);
        LOG.As("Load www error")("{}, {}", opened.Error(), PathOf(name));
    }
    // The queue leaves the map before the handlers run, so a handler that asks for the same name
    // again after a failure starts a new opening and does not grow the list being walked.
    const auto waiting = requestedBundlesForDownload.extract(name);
    for (const OpenHandler& handler : waiting.mapped()) handler(opened);
}

std::string BundlesManager::PathOf(const std::string& name) const {
    const std::string file = name + BundleExtension;
    return BundlesConfigExtension::IsExternalBundle(config, name) ? AppFilesManager::DataPathForFile(file)
                                                                  : GetBundlePathFromStreamingAssets(file);
}

void BundlesManager::BeginObjectLoad(const std::string& nameObject, const std::string& bundleName) {
    // The set holds an object once however often it is loaded, so a single UnloadUnUsed gives back
    // all its loads.
    linkDependencies[ToLower(bundleName)].insert(nameObject);
    ++objectsLoading;
}

void BundlesManager::EndObjectLoad(const std::string& nameObject, const std::string& bundleName) {
    --objectsLoading;
    LOG.As("Succesfull")("load object {} from {}", nameObject, bundleName);
}

// The name comes by value because the coroutine outlives the call that started it; a reference to
// the caller's temporary would dangle after the wait.
Engine::Routine BundlesManager::CloseAtEndOfFrame(std::string name) {
    co_await Engine::EndOfFrame();
    Close(name);
    LOG.As("UnLoad bundle")("{}", name);
}

bool BundlesManager::CanClose(const std::string& name) const {
    return IsLoadedBundle(name) && loadedBundles.at(name).isNeedUnload;
}

void BundlesManager::Close(const std::string& name) {
    if (!CanClose(name)) return;
    // This drops the manager's share of the bundle; whoever holds another share keeps it alive.
    loadedBundles.erase(name);
    Engine::Resources::UnloadUnused();  // Its objects may have been the last to use some.
}

}  // namespace Tessavo::BundlesSystem
