/*
 * Plays the ball toy in a running host, steers it with synthetic fingers and checks where the
 * balls end up on the screen, their state and their mass. A test starts with ShowBalls, which sets
 * the number of balls, shows the toy and fills the list that the other steps index. PutAt then
 * gives a ball a known place, and Pixel turns its position into the screen point at which a finger
 * has to land. The last test throws at random and relies on IsInPlay to tell a ball that is still
 * on the slime from a lost one.
 */
#include "engine/core/Random.h"
#include "engine/input/Screen.h"
#include "engine/input/SyntheticInput.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "play/balls/PhysicObjectController.h"
#include "scenes/toys/ToyLayers.h"
#include "support/ToyTest.h"

using namespace Engine;
using namespace Engine::SyntheticInput;
using Ball = PhysicObjectController;
using PhysicObjectsOnMesh::PhysicObjectsOnMeshManager;

namespace {

class BallsTest : public ToyTest {
protected:
    /// On a slime with no idle noise, once they have come to rest.
    void ShowBalls(int count) {
        // Held by reference, so the count is written into the shared settings. That has to come
        // before Show, which makes the balls.
        auto& preset = Services().Get<PhysicObjectsOnMeshManager::Settings>().containers.front();
        preset.preset.countObjects = count;
        TriggerSettings toy = Settings("silk_and_pearls");
        auto& slime = *toy.InGameSettingsAs<TriggerInGameSettings3D>();
        slime.physicsObjectPresetIds = {preset.id};
        slime.slimeSettings->meshDeformerSettings.disturbancePointsNumber = 0;
        Show(toy);
        // Read straight after Show, while the first ball is still left of the screen. The six
        // seconds that follow let the balls roll in and settle.
        EXPECT_LT(Pixel(*Running<Ball>().at(0)).x, 0) << "they come from outside the screen";
        Wait(6);
        balls = Running<Ball>();
        ASSERT_EQ(balls.size(), size_t(count));
    }

    static Vec2 Pixel(const Ball& ball) {
        return Host().CurrentCamera().WorldToScreenPoint(ball.SphereRb().Position());
    }

    void PutAt(Ball& ball, Vec3 place) {
        ball.SphereRb().SetPosition(place + UP * (0.5f + ball.GetHeight()));
        Wait(0.5f);
    }

    static bool IsInPlay(const Ball& ball) {
        // The screen with a margin of 30 pixels on each side: a width of 540 gives -30 to 570.
        const Rect screen{Vec2(-30), Screen::Size() + 60.0f};
        const Ray down{ball.SphereRb().Position(), -UP};
        // Being on the screen is not enough: a ball that has sunk through the slime has no slime
        // below it, so the ray misses.
        return screen.Contains(Pixel(ball)) && Physics::Raycast(down, MaskOf(Velmora::ToyLayers::SLIME));
    }

    std::vector<Ball*> balls;
};

TEST_F(BallsTest, ABallRollsIntoADentBesideIt) {
    ShowBalls(1);
    PutAt(*balls[0], {7.5f, 0, 10});
    // A hundred pixels away from the ball, so the finger dents the slime without taking hold of
    // the ball. That is why its state has to be Idle at the end.
    const Vec2 finger = Pixel(*balls[0]) + Vec2(0, 100);
    FingerDown(1, finger);
    Wait(3);
    EXPECT_EQ(balls[0]->GetSphereState(), SphereState::Idle);
    EXPECT_LT(glm::distance(Pixel(*balls[0]), finger), 30);
    EXPECT_LT(balls[0]->SphereRb().Position().y, 0);
}

TEST_F(BallsTest, TwoFingersCarryTwoBallsAndAFlickThrowsOnlyItsOwn) {
    ShowBalls(2);
    PutAt(*balls[0], {5, 0, 5});
    PutAt(*balls[1], {10, 0, 5});
    const Vec2 first = Pixel(*balls[0]), second = Pixel(*balls[1]), carry(0, 200);
    const float mass = balls[0]->SphereRb().mass;
    FingerDown(1, first);
    FingerDown(2, second);
    Frames();
    Slide(2, second, second + carry, 20);
    Slide(1, first, first + carry, 20);
    EXPECT_LT(glm::distance(Pixel(*balls[0]), first + carry), 45);
    EXPECT_FLOAT_EQ(balls[0]->SphereRb().mass, mass * 10);

    // The lift comes 80 pixels beyond the last slide step, and this jump is the flick. The ball
    // must pass 120 pixels, 40 more than the finger itself covered.
    FingerUp(1, first + carry + Vec2(0, 80));
    Wait(0.5f);
    EXPECT_GT(Pixel(*balls[0]).y, first.y + carry.y + 120);
    EXPECT_EQ(balls[0]->SphereRb().mass, mass);
    EXPECT_EQ(balls[1]->GetSphereState(), SphereState::Moving);
    EXPECT_LT(glm::distance(Pixel(*balls[1]), second + carry), 25);
}

TEST_F(BallsTest, AQuickTapOrAReleaseOffTheSlimeLeavesTheBallWhereItIs) {
    ShowBalls(1);
    // The first lift is on the spot, the second 3000 pixels to the side, far outside the slime.
    for (const Vec2 lift : {Vec2(0), Vec2(3000, 0)}) {
        PutAt(*balls[0], {7.5f, 0, 10});
        const Vec2 start = Pixel(*balls[0]);
        FingerDown(1, start);
        Frames();
        EXPECT_EQ(balls[0]->GetSphereState(), SphereState::Touched);
        FingerUp(1, start + lift);
        Wait(1);
        EXPECT_EQ(balls[0]->GetSphereState(), SphereState::Idle);
        EXPECT_LT(glm::distance(Pixel(*balls[0]), start), 40);
    }
}

TEST_F(BallsTest, NoneIsLostInAMinuteOfHardThrowing) {
    ShowBalls(40);
    // Reaches 100 pixels past the edges of a 540 by 960 screen, so balls are also thrown outwards.
    const auto anywhere = [] { return Vec2{Random::Range(-100.0f, 640.0f), Random::Range(-100.0f, 1060.0f)}; };
    for (int round = 0; round < 300; ++round) {
        for (int finger = 0; finger < 3; ++finger) FingerDown(finger, Pixel(*balls[Random::Range(0, 40)]));
        // Four random moves and then a random lift, two frames apart. With the two frames after it
        // a round takes 12 frames, and 300 rounds take 3600.
        for (int frame = 0; frame < 5; ++frame) {
            Frames(2);
            for (int finger = 0; finger < 3; ++finger) (frame < 4 ? FingerMove : FingerUp)(finger, anywhere());
        }
        Frames(2);
    }
    Wait(4);
    for (const Ball* ball : balls) EXPECT_TRUE(IsInPlay(*ball)) << Pixel(*ball).x << ", " << Pixel(*ball).y;
}

}  // namespace
