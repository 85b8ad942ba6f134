/*
 * Builds balls, walls and a mesh floor under the scene's root, advances physics by single steps or
 * by waiting, and checks where things end up. Balls live in layer 2 and the rest in the default
 * layer, which lets a ray pick one or the other by its mask.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class PhysicsTest : public EngineTest {
protected:
    Rigidbody& AddBall(Vec3 position) {
        SceneObject& ball = Root().CreateChild("Ball");
        ball.layer = 2;
        auto& body = ball.Add<Rigidbody>();
        body.SetPosition(position);
        ball.Add<SphereCollider>();
        return body;
    }

    BoxCollider& AddWall(float x) {
        auto& wall = Root().CreateChild("Wall").Add<BoxCollider>();
        wall.GetTransform().SetLocalPosition(RIGHT * x);
        // Two units thick, so a wall at x reaches from x - 1 to x + 1: the one at 3 covers 2 to 4,
        // the one at 10 covers 9 to 11.
        wall.size = {2, 20, 20};
        return wall;
    }
};

TEST_F(PhysicsTest, DragDividesTheVelocityAtEachStep) {
    Rigidbody& ball = AddBall(Vec3(0));
    ball.useGravity = false;
    ball.drag = 4;
    ball.velocity = RIGHT * 10.0f;
    for (int step = 0; step < 10; ++step) Physics::Step();
    // Each step divides the speed by 1 + drag * FIXED_DELTA, so ten steps divide it by the tenth
    // power of that.
    EXPECT_NEAR(ball.velocity.x, 10 / std::pow(1 + 4 * Time::FIXED_DELTA, 10), 1e-4f);
}

TEST_F(PhysicsTest, RaysAndBallsMeetAMeshWhereItIsNow) {
    const auto mesh = Mesh::Plane(10);
    auto& floor = Root().CreateChild("Floor").Add<MeshCollider>();
    floor.mesh = mesh;
    const Rigidbody& ball = AddBall({1, 3, 2});
    const Ray down{{1, 20, 2}, -UP};
    for (const float height : {0, -6}) {
        for (Vec3& vertex : mesh->vertices) vertex.y = height;
        // The vertices were changed in place, so the collider has to be told to take up their new
        // heights before the ball falls on or the rays are cast.
        floor.Refit();
        Wait(2);
        // The ball's centre rests one radius, 0.5, above the floor.
        EXPECT_NEAR(ball.GetTransform().Position().y, height + 0.5f, 0.05f);
        EXPECT_NEAR(Physics::Raycast(down, MaskOf(0))->point.y, height, 1e-3f);
        // With all layers allowed, the ray from above meets the ball before the floor under it.
        EXPECT_EQ(&Physics::Raycast(down, ALL_LAYERS)->collider->Object(), &ball.Object());
    }
    EXPECT_FALSE(Physics::Raycast(down, MaskOf(7)));
}

TEST_F(PhysicsTest, ATriggerPassesOneWallAndAsASolidNoSpeedPassesTheNext) {
    const BoxCollider& gate = AddWall(3);
    AddWall(10);
    Rigidbody& ball = AddBall(Vec3(0));
    ball.useGravity = false;
    Collider& sphere = *ball.Object().Get<Collider>();
    sphere.isTrigger = true;
    sphere.TriggerExited.Add(this, [&](Collider& other) {
        EXPECT_EQ(&other, &gate);
        // The ball turns solid as it leaves the gate, while still in flight, so the wall at 10
        // must already stop it.
        sphere.isTrigger = false;
    });
    // At this speed a hundredth of a second covers 100 units, far more than a wall's thickness, so
    // a check of end positions alone would miss the hit. The second shot comes back against the
    // gate, which is now solid too.
    for (const float speed : {1e4f, -1e4f, 1e4f}) {
        ball.velocity = RIGHT * speed;
        Wait(1);
        EXPECT_TRUE(ball.Position().x > 4 && ball.Position().x < 9) << ball.Position().x;
    }
}

}  // namespace
