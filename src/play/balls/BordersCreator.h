#pragma once

#include "content/settings/MeshDeformerSettings.h"
#include "engine/scene/Template.h"
#include "play/slime/MeshCreator.h"

namespace Engine {
class Camera;
}

/// Walls in the part of a slime that the screen shows. It sits on the object that has the slime's mesh collider.
class BordersCreator final : public Engine::Component {
public:
    /// A wall is a square of 10 units in its x and z, which is solid toward its +y.
    void Init(Engine::Camera& camera, Engine::Template<Engine::SceneObject> wall);

    /// Builds four walls and a roof, and gives the area between the walls.
    MeshDeformerBounds CreateBorders(const DeformerValues& settings, Engine::Vec3 center);
    int BorderLayer() const { return borderLayer; }

private:
    /// `share` is a point of the screen from 0 to 1.
    Engine::Vec3 SurfaceAt(Engine::Vec2 share, float height) const;
    void AddWall(Engine::Vec3 position, Engine::Vec3 scale, Engine::Vec3 angles);

    Engine::Template<Engine::SceneObject> borderPrefab;
    Engine::Ref<Engine::Camera> slimeCamera;
    int borderLayer = 0;
};
