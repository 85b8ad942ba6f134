/*
 * Checks the slime's spring simulation against PlainSlime, a simple model that is stepped and
 * pushed by the same rules. Show builds a camera, a touch plane and a deformer, and Deviation then
 * measures how far two sets of vertices lie apart. Other tests work on the spring field and the
 * noise centre alone, or feed the deformer long time steps, wild settings and damaged shape
 * memory. Random numbers are seeded where a run has to be repeated.
 */
#include "play/slime/MeshDeformer.h"

#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "engine/input/SyntheticInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Template.h"
#include "fixtures/PlainSlime.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Engine::SyntheticInput;

namespace {

constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();

// No noise and no lasting dent, so the slime comes back to rest unless a test changes these
// values.
const DeformerValues CALM{.force = 520,
                          .springForce = 14,
                          .damping = 6,
                          .disturbancePointsNumber = 0,
                          .deformationDist = 0,
                          .xSize = 30,
                          .zSize = 40};

// The largest distance between vertices of the same index; b must be at least as long as a.
// std::max would pass over a NaN, so a NaN distance becomes infinity, which no later vertex can
// lower.
float Deviation(std::span<const Vec3> a, std::span<const Vec3> b) {
    float most = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        const float distance = glm::distance(a[i], b[i]);
        most = std::isnan(distance) ? INFINITY : std::max(most, distance);
    }
    return most;
}

class MeshDeformerTest : public EngineTest {
protected:
    /// Seen from above, 48 pixels to the unit.
    void Show(const MeshDeformerSettings& feel) {
        settings = std::make_shared<SlimeSettings>(SlimeSettings{feel});
        LoadScene([this](SceneObject& root, Container&) {
            root.Add<TouchManager>();
            camera = root.CreateChild("Camera").Add<Camera>();
            // Half the visible height: 20 units over 960 pixels give the 48 pixels to the unit.
            camera->orthographicSize = 10;
            camera->GetTransform().SetLocalPosition({7.5f, 30, 10});
            camera->GetTransform().SetLocalEulerAngles({90, 0, 0});
            deformer = root.CreateChild("Slime").Add<MeshDeformer>();
            deformer->meshSmoothTimes = 2;
            SceneObject& plane = deformer->Object().CreateChild("Plane");
            plane.layer = 1;
            // Touches land on this plane half a unit above the slime, hence the height of 0.5 in
            // the finger paths.
            plane.GetTransform().SetLocalPosition(UP / 2.0f);
            plane.Add<MeshCollider>().mesh = Mesh::Plane(100);
            deformer->flatTouchHandler = plane;
        });
        // Must come right before Init, which draws the noise centres. The comparison test seeds
        // with 3 again to draw the same ones.
        Random::Seed(3);
        deformer->Init(camera.Get(), nullptr, settings, false);
        TouchManager::SetIsNeedToCheckTouches(true);
    }

    Vec2 Pixel(Vec3 point) const { return camera->WorldToScreenPoint(point); }
    float Depth() const { return Deviation(deformer->DisplacedVertices(), deformer->GetBaseVertices()); }

    // Jumps between x 100 and 400 while y climbs from 100 to 780 in steps of 170, so each frame
    // brings a long stroke.
    void Scribble(int frames, float seconds) {
        FingerDown(1, {100, 100});
        for (int i = 0; i < frames; ++i) {
            FingerMove(1, {100 + i % 2 * 300, 100 + i % 5 * 170});
            Frames(1, seconds);
        }
        FingerUp(1, {100, 100});
    }

    std::shared_ptr<SlimeSettings> settings;
    Ref<Camera> camera;
    Ref<MeshDeformer> deformer;
};

TEST_F(MeshDeformerTest, AgreesWithThePlainRulesUnderAFingerAndNoise) {
    DeformerValues values = CALM;
    values.disturbancePointsNumber = 5;
    values.deformationDist = 0.001f;
    values.uniformScale = 1.25f;
    Show({values});
    std::vector<NoiseCentre> noise;
    std::vector<std::vector<Vec3>> simulated;
    const auto fingerAt = [](int frame) { return Vec3(3 + frame % 9, 0.5f, 2 + frame % 4 * 5); };
    constexpr int FRAMES = 120, LIFT = 80;
    for (int frame = 0; frame < FRAMES; ++frame) {
        // Down in frame 0, moving up to frame 79, lifted in frame 80 and no input after that.
        if (frame <= LIFT) (frame == 0 ? FingerDown : frame < LIFT ? FingerMove : FingerUp)(1, Pixel(fingerAt(frame)));
        Frames();
        simulated.push_back(deformer->DisplacedVertices());
    }

    PlainSlime plain(values, deformer->GetBaseVertices());
    Random::Seed(3);
    for (int i = 0; i < 5; ++i) noise.push_back(NoiseCentre::Generate(values, Vec3(0)));
    for (int frame = 0; frame < FRAMES; ++frame) {
        // The order is step, compare, push, so the pushes of one frame first show in the positions
        // of the next. Changing it would shift the model by a frame.
        plain.Step(FRAME);
        ASSERT_LT(Deviation(plain.displaced, simulated[frame]), 0.001f) << "frame " << frame;
        for (NoiseCentre& centre : noise) {
            // An expired centre is replaced and pushes nothing in that frame. The new one has to
            // be drawn here, in turn, to keep the random sequence in line.
            if (centre.curState < 0) {
                centre = NoiseCentre::Generate(values, Vec3(0));
            } else {
                plain.Push(centre.epicenter, centre.GetDisturbance(), FRAME);
            }
        }
        if (frame >= LIFT) continue;
        const Vec3 point = fingerAt(frame) + UP * values.forceOffset;
        // Frame 0 has no earlier point, so the trail starts at the point itself and the loop below
        // adds nothing.
        Vec3 trail = fingerAt(std::max(frame - 1, 0)) + UP * values.forceOffset;
        const Vec3 heading = Normalized(point - trail);
        // Forwards and down at two to one. With a force of 520 along x that is about 465 forwards
        // and 233 down.
        const Vec3 force = values.force * Normalized(2.0f * heading - UP);
        // Fills the gap since the last frame with pushes lerpDist apart and stops within 0.6 of a
        // step, leaving the end to the push after the loop. A gap of 2.4 steps gets pushes at 1
        // and 2, as the 0.4 left is too short.
        while (glm::distance(point, trail) / values.lerpDist > 0.6f) {
            plain.Push(trail += heading * values.lerpDist, force, FRAME);
        }
        plain.Push(point, force, FRAME);
    }
    // Makes sure that the finger left a real dent, since two slimes at rest would agree as well.
    EXPECT_GT(Deviation(simulated[LIFT], plain.rest), 0.5f);
}

TEST(SpringField, EveryInstructionSetPushesAlikeAndASmallDentStays) {
    const auto grid = MeshCreator().CreateMesh()->vertices;
    DeformerValues values = CALM;
    values.deformationDist = 0.5f;
    for (const auto instructions : {SpringField::Instructions::Baseline, SpringField::BestInstructions()}) {
        SpringField field(grid);
        PlainSlime plain(values, grid);
        // The second push has no valid place. The plain model is given only the first, so the
        // field must ignore the other.
        const SpringField::Push pushes[] = {{{7, 1, 9}, {1, -4, 0}}, {{NOT_A_NUMBER, 0, 0}, UP}};
        field.Apply(pushes, 1, instructions);
        plain.Push(pushes[0].point, pushes[0].impulse, 1);
        // Ten seconds, long enough for the motion to die down. What is left is the dent that a
        // deformationDist of 0.5 lets stay.
        for (int frame = 0; frame < 600; ++frame) {
            field.Step(values, 1.0f / 60);
            plain.Step(1.0f / 60);
        }
        std::vector<Vec3> positions(grid.size());
        field.CopyPositions(positions);
        EXPECT_LT(Deviation(positions, plain.displaced), 1e-4f);
        EXPECT_GT(Deviation(positions, grid), 0.2f);
    }
}

TEST(NoiseCentre, SwellsMidwayThenGivesItsBareEpicentreAndExpires) {
    NoiseCentre centre;
    centre.SetInfo(16, {1, 0, 3}, 100);
    // GetDisturbance itself moves curState on, which is what ends the loop.
    std::vector<float> heights;
    while (centre.curState != NoiseCentre::EXPIRED) heights.push_back(centre.GetDisturbance().y);
    ASSERT_EQ(heights.size(), 18u);
    EXPECT_LT(heights[0], 0);
    EXPECT_NEAR(heights[3], 0, 1e-4f);
    // 70.71 is 100 divided by the square root of two. The last reading is the height of the
    // epicentre passed in, 0, with no swell added.
    EXPECT_NEAR(heights[7], 70.71f, 0.01f);
    EXPECT_EQ(heights[17], 0);
}

TEST_F(MeshDeformerTest, HeavyDampingSettlesAtAnyFrameRateAndTheBorderNeverMoves) {
    // At a step of 0.1 a damping of 30 gives a product of 3. Simply taking velocity * damping *
    // time off the velocity would turn it round and double it at each step, so the slime would
    // blow up instead of settling.
    for (const float seconds : {1.0f / 60, 1.0f / 30, 0.1f}) {
        DeformerValues values = CALM;
        values.damping = 30;
        values.springForce = 100;
        Show({values});
        Scribble(20, seconds);
        EXPECT_THAT(Depth(), testing::AllOf(testing::Gt(0.05f), testing::Lt(5))) << seconds;
        // The grid has 41 rows of 31 vertices. These are the two ends and the middle of the first
        // row, the start of row 20, and the very last vertex, 1270.
        for (const size_t corner : {0, 15, 30, 31 * 20, 31 * 41 - 1}) {
            EXPECT_EQ(deformer->DisplacedVertices()[corner], deformer->GetBaseVertices()[corner]);
        }
        Frames(int(3 / seconds), seconds);
        EXPECT_LT(Depth(), 0.01f) << seconds;
    }
}

TEST_F(MeshDeformerTest, WildNumbersWrittenWhileItRunsNeitherHangNorSpoilTheMesh) {
    for (const float wild : {0.0f, -1.0f, 1e-30f, 3e38f, INFINITY, NOT_A_NUMBER}) {
        // Tries each wild value in each field, with a fresh slime for each pair so that one cannot
        // spoil the next.
        for (const auto field : {&DeformerValues::force, &DeformerValues::forceOffset, &DeformerValues::springForce,
                                 &DeformerValues::damping, &DeformerValues::lerpDist, &DeformerValues::deformationDist,
                                 &DeformerValues::gridResolution, &DeformerValues::uniformScale}) {
            Show({DeformerValues()});
            // Written after Show through the shared settings, so the value arrives in mid-run and
            // no check made in Init can catch it.
            settings->meshDeformerSettings.*field = wild;
            settings->meshDeformerSettings.disturbancePointsNumber = 1'000'000;
            Scribble(10, 0.1f);
            // Also fails on a NaN vertex, which Deviation reports as infinity.
            EXPECT_LT(Depth(), 1e4f) << wild;
        }
    }
}

TEST_F(MeshDeformerTest, ShapeMemoryBecomesTheRestShapeUnlessItIsWrong) {
    const auto grid = MeshCreator().CreateMesh();
    MeshDeformerSettings dented{CALM, true, grid->vertices, {grid->triangles.begin(), grid->triangles.end()}};
    // Vertex 600 is in row 19, column 11, well away from the fixed border. If the flat grid were
    // still the rest shape, the springs would pull it up within the ten frames.
    dented.displacedVertices[600].y = -2;
    Show(dented);
    Frames(10);
    EXPECT_EQ(deformer->DisplacedVertices(), dented.displacedVertices);
    EXPECT_TRUE(errors.empty());

    // Each entry spoils a fresh copy in one way and names the single error expected. Index 1271 is
    // one past the last vertex.
    const std::pair<void (*)(MeshDeformerSettings&), std::string> faults[] = {
        {[](auto& memory) { memory.displacedVertices.pop_back(); },
         "Count vertices in model not equals vertices in mesh deform settings"},
        {[](auto& memory) { memory.displacedVertices.clear(); }, "Shape Memory setup is wrong"},
        {[](auto& memory) { memory.triangles[5] = 1271; }, "Shape Memory setup is wrong"},
        {[](auto& memory) { memory.displacedVertices[5].x = NOT_A_NUMBER; }, "Shape Memory setup is wrong"}};
    for (const auto& [spoil, error] : faults) {
        MeshDeformerSettings wrong = dented;
        spoil(wrong);
        Show(wrong);
        Frames();
        // Taking the errors out leaves the list empty for the next case. The slime then falls back
        // to the flat grid.
        EXPECT_THAT(std::exchange(errors, {}), testing::ElementsAre(error));
        EXPECT_EQ(deformer->DisplacedVertices(), grid->vertices);
    }
}

}  // namespace
