#pragma once

#include "engine/assets/LazyAsset.h"
#include "theme/Kit.h"

namespace Velmora {

/// A tile whose picture is decoded only when it is first shown: for art that most visits never see.
/// It must be built below something hidden.
inline Theme::Node<Engine::Image> LazyTile(Engine::SceneObject& parent, std::string name, std::string resource) {
    struct Loader final : Engine::Component {
        Engine::LazyAsset<Engine::Sprite> sprite;

        void Awake() override { Object().Get<Engine::Image>()->SetSprite(sprite.Get()); }
    };
    auto tile = Theme::Tile(parent, std::move(name));
    tile.Add<Loader>().sprite = Engine::LazyAsset<Engine::Sprite>(std::move(resource));
    return tile;
}

}  // namespace Velmora
