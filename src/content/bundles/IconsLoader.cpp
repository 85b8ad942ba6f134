/*
 * Loads the icon atlas from its bundle and sorts its sprites by lower-case name, so that icons can
 * be looked up by id.
 */
#include "content/bundles/IconsLoader.h"

#include "app/values/Extension.h"
#include "content/bundles/BundlesManager.h"
#include "engine/render/Sprite.h"

namespace Velmora::Scripts::Triggers {

using Tessavo::ApplicationUtils::Extension::ToLower;

IconsLoader::IconsLoader(Tessavo::BundlesSystem::BundlesManager& bundlesManager) : bundlesManager(bundlesManager) {}

void IconsLoader::Initialize() {
    bundlesManager.Initialize();
    bundlesManager.LoadObjectFromPath<Engine::SpriteAtlas>(ATLAS_NAME, BUNDLE_NAME,
                                                           {this, &IconsLoader::OnAtlasLoaded});
}

void IconsLoader::Dispose() {
    bundlesManager.UnLoadResourcesFromBundle(BUNDLE_NAME);
}

std::shared_ptr<Engine::Sprite> IconsLoader::GetSpriteByName(const std::string& triggerId) const {
    // The id Frog is looked up as frog_icon.
    const auto found = sprites.find(ToLower(triggerId) + POSTFIX);
    return found == sprites.end() ? nullptr : found->second;
}

void IconsLoader::OnAtlasLoaded(std::shared_ptr<Engine::SpriteAtlas> atlas) {
    if (!atlas) return;
    for (const auto& sprite : atlas->sprites) sprites[ToLower(sprite->name)] = sprite;
    // The map and the flag are complete before Ready is raised, because listeners may look up
    // icons right away.
    isReady = true;
    Ready.Raise();
}

}  // namespace Velmora::Scripts::Triggers
