#pragma once

#include <map>
#include <set>

#include "app/scheduler/Scheduler.h"
#include "content/config/BundlesConfig.h"
#include "engine/assets/Bundle.h"
#include "engine/core/Event.h"
#include "engine/di/Scenes.h"

namespace Tessavo::ApplicationUtils {
class ConfigReader;
}

namespace Tessavo::BundlesSystem {

struct BundleItem {
    std::shared_ptr<Engine::Bundle> bundle;
    bool isNeedUnload = true;  ///< False keeps it open for the run.
};

/// Opens bundles, shipped or downloaded, and loads objects from them in the background. Bundles stay open across
/// scenes, and close after a delay in case they are wanted again. A loaded object outlives its bundle for as long as
/// somebody holds it. Bundle names may be in any case unless a method says otherwise.
class BundlesManager final : public Engine::Component {
public:
    static constexpr const char* ConfigName = BundlesConfig::FILE_NAME;
    static constexpr const char* BundleExtension = BundlesConfig::BUNDLE_EXTENSION;

    static inline Engine::Event<float> OnUpdateProgress;
    /// With the name of a downloaded bundle that was set aside.
    static inline Engine::Event<const std::string&> OnBundleSetAside;
    Engine::Callback<> OnInitialize;

    /// Reads the bundle list anew, or takes the one given.
    void Initialize(std::optional<BundlesConfig> givenConfig = std::nullopt);
    bool IsInit() const { return isInit; }

    bool IsBundleExistAndValid(const std::string& bundleName) const;
    int GetBundleVersionInConfig(const std::string& bundleName) const;
    /// Takes the lower-case name.
    bool IsLoadedBundle(const std::string& bundleName) const { return loadedBundles.contains(bundleName); }
    static std::string GetBundlePathFromStreamingAssets(const std::string& relativePath);

    /// Answers once, with null when the bundle does not open or has no such `T`.
    template <class T>
    void LoadObjectFromPath(const std::string& nameObject, const std::string& bundleName,
                            Engine::Callback<std::shared_ptr<T>> callback, bool needUnload = true) {
        // A bundle that has to be opened first has the object decoded on the same trip, which saves a frame.
        const auto early = std::make_shared<std::shared_ptr<T>>();
        const auto decodeEarly = [early, nameObject](Engine::Bundle& bundle) { *early = bundle.Load<T>(nameObject); };
        const auto load = [this, nameObject, bundleName, callback, early](Engine::Bundle::Opened opened) {
            if (!opened) return callback(nullptr);
            BeginObjectLoad(nameObject, bundleName);
            const auto answer = [this, nameObject, bundleName, callback](std::shared_ptr<T> object) {
                EndObjectLoad(nameObject, bundleName);
                callback(std::move(object));
            };
            if (*early) return answer(std::move(*early));
            (*opened)->template LoadAsync<T>(nameObject, {this, answer});
        };
        Open(bundleName, needUnload, load, decodeEarly);
    }

    /// For a downloaded bundle whose contents cannot be used: it closes, counts as not downloaded, and is fetched
    /// anew when it is next wanted. A shipped bundle is left as it is.
    void SetAsideDownload(const std::string& bundleName);

    /// Closes the bundle in 2 seconds, unless it is asked for again by then.
    void UnLoadResourcesFromBundle(const std::string& bundleName);
    /// Closes the bundle at the end of the frame.
    void UnloadBundle(const std::string& bundleName);
    /// Forgets one object, and closes the bundle with its last.
    void UnloadUnUsed(const std::string& bundleName, const std::string& nameObject);

    /// Loads the first scene that the bundle names. `successfully` always comes last, with whether the scene is up.
    void LoadSceneFromBundle(const std::string& bundleName, Engine::Callback<bool> successfully,
                             Engine::LoadSceneMode mode, Engine::Callback<const std::string&> fail);
    void UnloadScene(const std::string& bundleName);

    static void UpdateProgress(float progress) { OnUpdateProgress.Raise(progress); }

private:
    using OpenHandler = std::function<void(Engine::Bundle::Opened)>;

    void Inject(Engine::Container& container) override;
    void Awake() override;
    void LateUpdate() override;

    /// `thenInBackground` runs on the loading thread once the bundle is open, when this call is the one that opens it.
    void Open(const std::string& bundleName, bool needUnload, OpenHandler handler,
              std::function<void(Engine::Bundle&)> thenInBackground = {});
    void OnOpened(const std::string& name, bool needUnload, const Engine::Bundle::Opened& opened);
    std::string PathOf(const std::string& name) const;
    void BeginObjectLoad(const std::string& nameObject, const std::string& bundleName);
    void EndObjectLoad(const std::string& nameObject, const std::string& bundleName);
    Engine::Routine CloseAtEndOfFrame(std::string name);
    bool CanClose(const std::string& name) const;
    void Close(const std::string& name);

    ApplicationUtils::Scheduler* scheduler = nullptr;
    ApplicationUtils::ConfigReader* configReader = nullptr;
    BundlesConfig config;
    bool isInit = false;
    int objectsLoading = 0;

    // By lower-case bundle name.
    std::map<std::string, BundleItem> loadedBundles;
    std::map<std::string, std::vector<OpenHandler>> requestedBundlesForDownload;
    std::map<std::string, ApplicationUtils::Scheduler::TaskHandle> unloadTaskDictionary;
    std::map<std::string, std::set<std::string>> linkDependencies;
    std::map<std::string, std::string> loadedScenesDictionary;
};

}  // namespace Tessavo::BundlesSystem
