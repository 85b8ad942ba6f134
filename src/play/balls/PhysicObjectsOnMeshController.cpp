/*
 * Feeds balls into the fenced part of a slime and lets fingers carry them. Init builds the borders
 * and starts a spawning routine for each preset; every physics step then brings strayed balls back
 * into the play area. Touches are heard only while the component is enabled: one that begins on a
 * ball adds it to touchedSpheres, later ones drag it, and the end throws or drops it, upon which
 * the ball's own state change takes it off the list.
 */
#include "play/balls/PhysicObjectsOnMeshController.h"

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "play/balls/BordersCreator.h"
#include "play/touch/TouchManager.h"

using namespace Engine;

namespace PhysicObjectsOnMesh {
namespace {

constexpr float DELTA_DISTANCE_FROM_MESH_TOUCHED_SPHERE = 0.8f;  // In ball radii.
constexpr float SPAWN_ANGULAR_VELOCITY_MULTIPIER = 10;
constexpr Vec3 SPAWN_OFFSET{-3, 3, 0};
constexpr float MIN_SPAWN_SPEED = 20;
constexpr float MAX_SPAWN_SPEED = 50;
constexpr float STALLED_SPEED = 1;
constexpr float ABOVE_THE_ROOF = 20;

float RandomShare() {
    return Random::Range(0.0f, 1.0f);
}

}  // namespace

void PhysicObjectsOnMeshController::Init(const Settings& settings) {
    slimeCamera = settings.slimeCamera;
    BordersCreator& borders = *Object().Get<BordersCreator>();
    borders.Init(*slimeCamera, settings.borderPrefab);
    playArea = borders.CreateBorders(settings.meshDeformerSettings, settings.meshDeformerBounds.GetMeshCenter());
    // Play area and wall layer are both set before a routine starts, since SpawnBall uses them.
    borderLayer = borders.BorderLayer();
    for (const auto& preset : settings.objectsList) StartRoutine(Spawn(preset, settings.timeBetweenSpawnObjects));
}

void PhysicObjectsOnMeshController::OnEnable() {
    TouchManager::TouchBeganEvent.Add(this, &PhysicObjectsOnMeshController::ProcessSphereStartClick);
    TouchManager::TouchMoveEvent.Add(this, &PhysicObjectsOnMeshController::ProcessMoveSphere);
    TouchManager::TouchHoldEvent.Add(this, &PhysicObjectsOnMeshController::ProcessMoveSphere);
    TouchManager::TouchEndedEvent.Add(this, &PhysicObjectsOnMeshController::ProcessSphereEndClick);
}

void PhysicObjectsOnMeshController::OnDisable() {
    TouchManager::Unsubscribe(this);
}

// The preset is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first wait.
Routine PhysicObjectsOnMeshController::Spawn(PhysicObjectOnMeshPreset preset, float interval) {
    for (int i = 0; i < preset.countObjects; ++i) {
        SpawnBall(preset);
        co_await Seconds(interval);
    }
}

void PhysicObjectsOnMeshController::SpawnBall(const PhysicObjectOnMeshPreset& preset) {
    PhysicObjectController& ball = Instantiate(preset.objectPrefab, Object());
    // One factor serves size and mass: with maxDeviation 0.2 it lies between 0.8 and 1.2, and a
    // larger ball is heavier in proportion.
    const float relativeSize = Random::Range(1 - preset.maxDeviation, 1 + preset.maxDeviation);
    ball.GetTransform().SetLocalScale(Vec3(preset.baseSize * relativeSize));
    ball.Init(preset.mass * relativeSize, preset.drag, borderLayer);
    ball.OnSphereChangeState = {this, [this](PhysicObjectController& changed, SphereState state) {
                                    if (state == SphereState::Throwed) std::erase(touchedSpheres, &changed);
                                }};

    const auto [low, high] = playArea;
    Rigidbody& body = ball.SphereRb();
    // The ball starts 3 units outside the left wall and 3 above the area's height, then flies
    // right, through the wall, and turns solid on leaving it.
    body.SetPosition(Vec3(low.x, low.y, Random::Range(low.z, high.z)) + SPAWN_OFFSET);
    body.angularVelocity = Vec3{RandomShare(), RandomShare(), RandomShare()} * SPAWN_ANGULAR_VELOCITY_MULTIPIER;
    body.velocity = RIGHT * Random::Range(MIN_SPAWN_SPEED, MAX_SPAWN_SPEED);
    balls.emplace_back(ball);
}

void PhysicObjectsOnMeshController::FixedUpdate() {
    for (const auto& ball : balls) KeepInPlay(*ball);
}

/// A held ball is strong enough to squeeze others into a wall, and the surface is thin enough to snap up past one.
void PhysicObjectsOnMeshController::KeepInPlay(PhysicObjectController& ball) const {
    Rigidbody& body = ball.SphereRb();
    // A ball still flying in is left alone, or the clamp below would pull it to the edge at once.
    // One that slows to 1 or less on the way is made solid and put inside.
    if (!ball.HasEntered() && body.velocity.x > STALLED_SPEED) return;
    ball.Enter();

    const auto [low, high] = playArea;
    const Vec3 position = body.Position();
    Vec3 inside(glm::clamp(position.x, low.x, high.x), position.y, glm::clamp(position.z, low.z, high.z));
    const auto surface = Physics::Raycast({{inside.x, ABOVE_THE_ROOF, inside.z}, -UP}, MaskOf(Object().layer));
    if (surface && surface->point.y > inside.y) {
        // With the surface at 1.5 and the centre at 1, a ball of radius 0.5 is lifted to 2, and
        // its vertical speed is cleared so that it does not carry on from before.
        inside.y = surface->point.y + ball.GetHeight();
        body.velocity.y = 0;
    }
    if (inside != position) body.SetPosition(inside);
}

void PhysicObjectsOnMeshController::ProcessSphereStartClick(TouchInfo& touch) {
    // Held balls are on the shover layer, so this ray misses them and a second finger cannot take
    // one.
    const auto hit = Physics::Raycast(slimeCamera->ScreenPointToRay(touch.position),
                                      MaskOf(PhysicObjectController::MAIN_COLLIDER_LAYER));
    if (auto* ball = hit ? hit->collider->Object().Get<PhysicObjectController>() : nullptr) {
        ball->SetTouchedState(hit->point, touch);
        touchedSpheres.emplace_back(ball);
    }
}

void PhysicObjectsOnMeshController::ProcessMoveSphere(TouchInfo& touch) {
    PhysicObjectController* ball = HeldBy(touch);
    if (const auto point = ball ? HoldPoint(touch, *ball) : std::nullopt) ball->MoveSphere(*point);
}

void PhysicObjectsOnMeshController::ProcessSphereEndClick(TouchInfo& touch) {
    PhysicObjectController* ball = HeldBy(touch);
    if (!ball) return;
    const auto point = HoldPoint(touch, *ball);
    point ? ball->ThrowSphere(*point) : ball->Drop();
}

PhysicObjectController* PhysicObjectsOnMeshController::HeldBy(const TouchInfo& touch) const {
    // A ball keeps its last finger id after release, so only the list of held ones is searched.
    const auto held = std::ranges::find(touchedSpheres, touch.id, [](const auto& ball) { return ball->FingerID(); });
    return held == touchedSpheres.end() ? nullptr : held->Get();
}

std::optional<Vec3> PhysicObjectsOnMeshController::HoldPoint(const TouchInfo& touch,
                                                             const PhysicObjectController& ball) const {
    const auto hit = Physics::Raycast(slimeCamera->ScreenPointToRay(touch.position), MaskOf(Object().layer));
    if (!hit) return std::nullopt;
    // This is for the grabbed spot, not the centre. With radius 0.5 it lies 0.4 above the surface;
    // a ball grabbed at its very top thus has its centre aimed 0.1 below the surface, which
    // presses it into the slime.
    return hit->point + UP * (ball.GetHeight() * DELTA_DISTANCE_FROM_MESH_TOUCHED_SPHERE);
}

}  // namespace PhysicObjectsOnMesh
