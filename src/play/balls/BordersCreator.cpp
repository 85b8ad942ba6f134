/*
 * Fences off the part of the slime that the camera sees. CreateBorders casts rays through the
 * middles of the four screen edges, stands a wall where each meets the slime, lays a roof above
 * and returns the rectangle between the walls. Init must come first, and the slime's collider must
 * already lie under those edges.
 */
#include "play/balls/BordersCreator.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

using namespace Engine;

namespace {

constexpr float WALL_SIDE = 10;
// Twice 10 units makes a wall 20 high; centred at the surface's height, it reaches 10 above it,
// where the roof lies.
constexpr float WALL_HEIGHT_SCALE = 2;
constexpr float ROOF_HEIGHT = 10;

}  // namespace

void BordersCreator::Init(Camera& camera, Template<SceneObject> wall) {
    slimeCamera = camera;
    borderPrefab = std::move(wall);
}

MeshDeformerBounds BordersCreator::CreateBorders(const DeformerValues& settings, Vec3 center) {
    const Vec3 left = SurfaceAt({0, 0.5f}, center.y);
    const Vec3 right = SurfaceAt({1, 0.5f}, center.y);
    const Vec3 up = SurfaceAt({0.5f, 1}, center.y);
    const Vec3 bottom = SurfaceAt({0.5f, 0}, center.y);
    const float across = float(settings.xSize) * settings.gridResolution / WALL_SIDE;
    const float along = float(settings.zSize) * settings.gridResolution / WALL_SIDE;
    AddWall(left, {WALL_HEIGHT_SCALE, 1, along}, {0, 0, 90});
    AddWall(right, {WALL_HEIGHT_SCALE, 1, along}, {0, 0, -90});
    AddWall(up, {WALL_HEIGHT_SCALE, 1, across}, {0, -90, -90});
    AddWall(bottom, {WALL_HEIGHT_SCALE, 1, across}, {0, 90, -90});
    AddWall(center + UP * ROOF_HEIGHT, {across, 1, along}, {0, 0, 180});
    return {{left.x, center.y, bottom.z}, {right.x, center.y, up.z}};
}

Vec3 BordersCreator::SurfaceAt(Vec2 share, float height) const {
    const Ray ray = slimeCamera->ScreenPointToRay(share * slimeCamera->PixelSize());
    const Vec3 point = Physics::Raycast(ray, MaskOf(Object().layer)).value_or(RaycastHit()).point;
    // The given height replaces the hit's, so a dent or bump under a screen edge does not shift
    // that wall up or down.
    return {point.x, height, point.z};
}

void BordersCreator::AddWall(Vec3 position, Vec3 scale, Vec3 angles) {
    SceneObject& wall = Instantiate(borderPrefab, Object());
    wall.GetTransform().SetPosition(position);
    wall.GetTransform().SetLocalScale(scale);
    wall.GetTransform().SetLocalEulerAngles(angles);
    borderLayer = wall.layer;
}
