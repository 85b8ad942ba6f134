#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace Engine {
struct Sprite;
struct SpriteAtlas;
}  // namespace Engine
namespace Tessavo::BundlesSystem {
class BundlesManager;
}

namespace Velmora::Scripts::Triggers {

/// Opens the icon atlas for one scene.
class IconsLoader : public Engine::Tracked {
public:
    /// Never raised when the atlas is missing.
    Engine::Event<> Ready;

    explicit IconsLoader(Tessavo::BundlesSystem::BundlesManager& bundlesManager);

    /// Also has the bundle list read anew, so that a downloaded one takes effect with the scene.
    void Initialize();
    void Dispose();

    bool IsReady() const { return isReady; }
    /// The icon of a trigger or a mark, by id in any case. Null when there is none, or the atlas has not arrived.
    std::shared_ptr<Engine::Sprite> GetSpriteByName(const std::string& triggerId) const;

private:
    static constexpr const char* BUNDLE_NAME = "icons";
    static constexpr const char* ATLAS_NAME = "trigger_icons";
    static constexpr const char* POSTFIX = "_icon";

    void OnAtlasLoaded(std::shared_ptr<Engine::SpriteAtlas> atlas);

    Tessavo::BundlesSystem::BundlesManager& bundlesManager;
    std::map<std::string, std::shared_ptr<Engine::Sprite>> sprites;  ///< By lower-case name.
    bool isReady = false;
};

}  // namespace Velmora::Scripts::Triggers
