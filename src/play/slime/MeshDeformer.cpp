/*
 * Simulates a slime's surface from touches to drawn mesh. Touches become pending pushes; each
 * Update gives these to the springs, steps the springs, copies their positions out, queues noise,
 * then rewrites the mesh and tells the listeners. Init has to come first, since it makes the mesh,
 * the springs and the smoother from one rest shape. The springs hold the true positions, and the
 * drawn mesh is a copy of them.
 */
#include "play/slime/MeshDeformer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"

using namespace Engine;

namespace {

constexpr size_t MAX_PENDING_PUSHES = 128;
constexpr int MAX_TRAIL_STEPS = 32;
constexpr float TRAIL_END_GAP = 0.6f;  // In trail steps.
constexpr float DRAG_LEAN = 2;         // A moving finger pushes this much more forward than down.
constexpr float HUMPHREY_ALPHA = 0.8f;
constexpr float HUMPHREY_BETA = 0;
constexpr float MAX_REMEMBERED_DISTANCE = 1000;

// Every index must name a vertex, and the indices must make whole triangles. A vertex with a NaN
// fails too, as its length compares false.
bool IsUsableShape(const MeshDeformerSettings& memory) {
    const auto isVertex = [&](int index) { return index >= 0 && size_t(index) < memory.displacedVertices.size(); };
    const auto isNear = [](Vec3 vertex) { return glm::length(vertex) < MAX_REMEMBERED_DISTANCE; };
    return !memory.triangles.empty() && memory.triangles.size() % 3 == 0 &&
           std::ranges::all_of(memory.triangles, isVertex) && std::ranges::all_of(memory.displacedVertices, isNear);
}

}  // namespace

void MeshDeformer::Init(Camera* camera, Light* light, std::shared_ptr<SlimeSettings> slimeSettings,
                        bool isNeedPhysicsRepresentation) {
    slimeCamera = camera;
    settings = std::move(slimeSettings);
    GenerateMesh(MeshCreator());
    Object().Add<Rigidbody>().isKinematic = true;
    // Comes before the springs and the smoother are built, so that a remembered shape becomes
    // their rest shape.
    if (Settings().isShapeMemorySupported) ApplyShapeMemory();
    displacedVertices = originalVertices;
    springs = SpringField(originalVertices);
    smoother = MeshSmoother(originalVertices.size(), deformingMesh->triangles);
    pendingPushes.reserve(MAX_PENDING_PUSHES);

    const DeformerValues values = Settings().Tamed();
    // Sets the most centres this slime can have: PushNoise follows a lower number at once, but
    // cannot go above this one.
    for (int i = 0; i < values.disturbancePointsNumber; ++i) {
        noiseCentres.push_back(NoiseCentre::Generate(values, GetTransform().Position()));
    }

    if (camera) camera->orthographic = !isNeedPhysicsRepresentation;
    if (light) light->shadows = isNeedPhysicsRepresentation ? LightShadows::Soft : LightShadows::None;
    if (isNeedPhysicsRepresentation) {
        meshCollider = Object().Add<MeshCollider>();
        meshCollider->mesh = deformingMesh;
        meshCollider->material = physicsMaterial;
    }
}

void MeshDeformer::ApplyShapeMemory() {
    const MeshDeformerSettings& memory = Settings();
    // An empty memory passes here and fails the check below. After either error the plain grid
    // stays.
    if (!memory.displacedVertices.empty() && memory.displacedVertices.size() != originalVertices.size()) {
        return Log::Error("Count vertices in model not equals vertices in mesh deform settings");
    }
    if (!IsUsableShape(memory)) return Log::Error("Shape Memory setup is wrong");
    deformingMesh->vertices = originalVertices = memory.displacedVertices;
    deformingMesh->triangles.assign(memory.triangles.begin(), memory.triangles.end());
    deformingMesh->RecalculateNormals();
}

void MeshDeformer::OnEnable() {
    TouchManager::TouchBeganEvent.Add(this, &MeshDeformer::ProcessTouch);
    TouchManager::TouchMoveEvent.Add(this, &MeshDeformer::ProcessTouch);
    TouchManager::TouchHoldEvent.Add(this, &MeshDeformer::ProcessTouch);
    // The next finger to take this id starts a trail of its own.
    TouchManager::TouchEndedEvent.Add(this, [this](TouchInfo& touch) { prevForcePoints[touch.id].reset(); });
}

void MeshDeformer::OnDisable() {
    TouchManager::Unsubscribe(this);
    prevForcePoints = {};
}

void MeshDeformer::Update() {
    if (!IsInit()) return;
    // Catches touches whose end was not heard, which a trail would otherwise join to the next
    // touch with that id.
    if (!Input::MouseHeld() && Input::Touches().empty()) prevForcePoints = {};
    const DeformerValues values = Settings().Tamed();
    ApplyPendingPushes();
    springs.Step(values, Time::Delta());
    springs.CopyPositions(displacedVertices);
    PushNoise(values);
    RewriteMesh();
    RaiseUpdateVerticesEvent();
}

void MeshDeformer::FixedUpdate() {
    if (meshCollider) meshCollider->Refit();
}

void MeshDeformer::ProcessTouch(TouchInfo& touch) {
    if (!slimeCamera || !flatTouchHandler) return;
    const auto hit = Physics::Raycast(slimeCamera->ScreenPointToRay(touch.position), MaskOf(flatTouchHandler->layer));
    if (!hit || !hit->collider->Object().GetInParent<MeshDeformer>()) return;

    const DeformerValues values = Settings().Tamed();
    const Vec3 point = hit->point + UP * values.forceOffset;
    // A first touch has no previous point and takes its own, so its trail is empty.
    const Vec3 previous = std::exchange(prevForcePoints[touch.id], point).value_or(point);
    // With force 100, a finger moving along a level surface pushes about 89 forward and 45 down.
    const Vec3 force = values.force * Normalized(DRAG_LEAN * Normalized(point - previous) - hit->normal);
    PushAlongTrail(previous, point, values.lerpDist, force);
    AddDeformingForce(point, force);
}

// Fills the way between two touch events, except for the end point, which the caller pushes. With
// spacing 10 and a way of 25, the pushes fall at 10 and 20, as the 5 left is under 0.6 of a step.
// A way of 7 gets one push at 10, a little past its end.
void MeshDeformer::PushAlongTrail(Vec3 from, Vec3 to, float spacing, Vec3 force) {
    if (spacing <= 0) return;
    const Vec3 step = Normalized(to - from) * spacing;
    for (int i = 0; i < MAX_TRAIL_STEPS && glm::distance(from, to) > TRAIL_END_GAP * spacing; ++i) {
        from += step;
        AddDeformingForce(from, force);
    }
}

void MeshDeformer::AddDeformingForce(Vec3 appliedPoint, Vec3 forceVector) {
    // Applying early loses nothing: pushes change only velocities, and the positions they are
    // measured from do not move until the next step.
    if (pendingPushes.size() == MAX_PENDING_PUSHES) ApplyPendingPushes();
    pendingPushes.push_back({GetTransform().InverseTransformPoint(appliedPoint),
                             GetTransform().InverseTransformPoint(forceVector) * Time::Delta()});
}

void MeshDeformer::ApplyPendingPushes() {
    springs.Apply(pendingPushes, Settings().Tamed().uniformScale);
    pendingPushes.clear();
}

void MeshDeformer::PushNoise(const DeformerValues& values) {
    const size_t count = std::min(noiseCentres.size(), size_t(values.disturbancePointsNumber));
    for (NoiseCentre& centre : std::span(noiseCentres).first(count)) {
        // An expired centre is replaced now and pushes again from the following frame.
        if (centre.curState == NoiseCentre::EXPIRED) {
            centre = NoiseCentre::Generate(values, GetTransform().Position());
        } else {
            AddDeformingForce(centre.epicenter, centre.GetDisturbance());
        }
    }
}

void MeshDeformer::RewriteMesh() {
    // Starting from a fresh copy keeps the smoothing of one frame from adding to that of the next.
    deformingMesh->vertices = displacedVertices;
    if (selectedAlgorithm == Algorithms::Laplacian) {
        smoother.Laplacian(deformingMesh->vertices, meshSmoothTimes);
    } else {
        smoother.Humphrey(deformingMesh->vertices, meshSmoothTimes, HUMPHREY_ALPHA, HUMPHREY_BETA);
    }
    deformingMesh->RecalculateNormals();
}

void MeshDeformer::RaiseUpdateVerticesEvent() const {
    OnUpdateVerteciesPositions(displacedVertices, deformingMesh->normals);
}
