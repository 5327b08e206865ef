/*
 * Runs bodies through small simulated scenes and compares where they end up with figures worked
 * out from their sizes. A test builds its objects in a PhysicsScene of its own, advances time with
 * steps() or seconds(), then reads the transform and the velocity. The floor's surface is at y = 0
 * and sizes are full edge lengths, so a 1 m box at rest has its centre at 0.5. Tests without a
 * floor either switch gravity off, hang the body from a hinge or let it fall freely.
 */
#include <gtest/gtest.h>

#include "engine/physics/hinge_joint.h"
#include "tests/engine/physics/physics_scene.h"

namespace physics_test {
namespace {

TEST(Rigidbody, FallsAndSleepsOnTheFloor) {
  PhysicsScene s;
  s.floor();
  auto* ball = s.object("Ball", {0, 5, 0});
  ball->addComponent<engine::SphereCollider>()->radius = 0.5f;
  auto* rb = ball->addComponent<engine::Rigidbody>();
  s.steps(10);
  EXPECT_LT(rb->velocity().y, -1.0f);
  EXPECT_LT(ball->transform().position().y, 5.0f);
  s.seconds(5);
  EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f);
  EXPECT_TRUE(rb->isSleeping());
}

// The same push of 10 along x is read four ways. With mass 2, Impulse gives 10 / 2 = 5 and
// VelocityChange gives 10 whatever the mass; Force and Acceleration are those two figures scaled
// by the step length.
TEST(Rigidbody, ForceModesDifferByStepAndMass) {
  struct Case {
    engine::ForceMode mode;
    float mass;
    float expectedSpeed;  // after one step, no gravity
  };
  const float dt = engine::Time::kFixedDeltaTime;
  const Case cases[] = {
      {engine::ForceMode::Force, 2, 10 * dt / 2},
      {engine::ForceMode::Acceleration, 2, 10 * dt},
      {engine::ForceMode::Impulse, 2, 10.0f / 2},
      {engine::ForceMode::VelocityChange, 2, 10.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mode));
    PhysicsScene s;
    auto* rb = s.body("Box", {0, 0, 0}, {1, 1, 1});
    rb->mass = c.mass;
    rb->useGravity = false;
    // Drag would take a little off the speed, and the expected values are exact products without
    // it.
    rb->drag = 0;
    // This step passes before the push, so the speed read below comes from exactly one step under
    // it.
    s.steps(1);
    rb->addForce({10, 0, 0}, c.mode);
    s.steps(1);
    EXPECT_NEAR(rb->velocity().x, c.expectedSpeed, 1e-3f);
  }
}

TEST(Rigidbody, ForceAtAPointOffTheCentreAlsoTurns) {
  PhysicsScene s;
  auto* rb = s.body("Plank", {0, 0, 0}, {2, 0.1f, 0.5f});
  rb->useGravity = false;
  // The offset (1, 0, 0) crossed with the impulse (0, 0, 5) gives (0, -5, 0), a turn about y. No
  // step follows, so an impulse has to show in both velocities at once.
  rb->addForceAtPosition({0, 0, 5}, {1, 0, 0}, engine::ForceMode::Impulse);
  EXPECT_GT(rb->velocity().z, 0.0f);
  EXPECT_GT(std::abs(rb->angularVelocity().y), 0.1f);
}

TEST(Rigidbody, KinematicBodiesFollowTheirTransformAndPushDynamicOnes) {
  PhysicsScene s;
  s.floor();
  auto* paddle = s.body("Paddle", {-2, 0.5f, 0}, {0.2f, 1, 2});
  paddle->isKinematic = true;
  auto* crate = s.body("Crate", {0, 0.5f, 0}, {1, 1, 1});
  s.steps(5);
  // 60 moves of 0.05 m carry the paddle 3 m, from x = -2 to 1. Its front face ends at 1.1, which
  // puts the centre of the 1 m crate near 1.6; the check at 1.4 leaves some slack.
  for (int i = 0; i < 60; ++i) {
    paddle->transform().translate({0.05f, 0, 0}, engine::Space::World);
    s.steps(1);
  }
  // The tight tolerance shows that the crate does not push a kinematic body back.
  EXPECT_NEAR(paddle->transform().position().x, 1.0f, 1e-4f);
  EXPECT_GT(crate->transform().position().x, 1.4f);
  // Switched to dynamic at run time, the paddle falls over onto the floor.
  paddle->isKinematic = false;
  s.seconds(2);
  // Standing, the paddle's centre is at 0.5; lying on its 0.2 m side it is at 0.1.
  EXPECT_LT(paddle->transform().position().y, 0.3f);
}

TEST(Rigidbody, CompoundOfChildColliders) {
  PhysicsScene s;
  s.floor();
  auto* table = s.object("Table", {0, 2, 0});
  auto* rb = table->addComponent<engine::Rigidbody>();
  // The parts are child objects with colliders only, and the one Rigidbody on the table carries
  // them all. Were the legs left out of the body, the top would come to rest at 0.05 instead of 1.
  s.box("Top", {0, 2, 0}, {2, 0.1f, 1}, table);
  for (float x : {-0.9f, 0.9f})
    for (float z : {-0.4f, 0.4f}) s.box("Leg", {x, 1.5f, z}, {0.1f, 1, 0.1f}, table);
  s.seconds(3);
  // It lands on its legs, which reach 1 m below the top.
  EXPECT_NEAR(table->findChild("Top")->transform().position().y, 1.0f, 0.03f);
  EXPECT_LT(glm::length(rb->velocity()), 0.05f);
}

TEST(Rigidbody, IgnoredPairFallsThroughAndRestoredPairHolds) {
  PhysicsScene s;
  auto* slab = s.floor();
  auto* box = s.body("Box", {0, 2, 0}, {1, 1, 1});
  s.physics->ignoreCollision(*slab, *box->getComponent<engine::BoxCollider>());
  s.seconds(1.5f);
  EXPECT_LT(box->transform().position().y, -1.0f);

  PhysicsScene t;
  auto* slab2 = t.floor();
  auto* box2 = t.body("Box", {0, 2, 0}, {1, 1, 1});
  auto* col2 = box2->getComponent<engine::BoxCollider>();
  t.physics->ignoreCollision(*slab2, *col2);
  // Passing false lifts the ignore again, so the box must land on the slab as if the pair had
  // never been ignored.
  t.physics->ignoreCollision(*slab2, *col2, false);
  t.seconds(1.5f);
  EXPECT_NEAR(box2->transform().position().y, 0.5f, 0.02f);
}

TEST(Rigidbody, HingeHoldsUntilTheJointIsDestroyed) {
  PhysicsScene s;
  // A plank hanging from a hinge along x at its top edge.
  auto* plank = s.body("Plank", {0, 3, 0}, {1, 1, 0.1f});
  auto* hinge = plank->object().addComponent<engine::HingeJoint>();
  // The anchor is in the plank's own space: 0.5 above its centre at y = 3 puts the pivot at 3.5.
  // With no connectedBody that pivot stays fixed in the world, so the centre keeps 0.5 m from it
  // at every angle.
  hinge->anchor = {0, 0.5f, 0};
  hinge->axis = {1, 0, 0};
  plank->addForce({0, 0, 2}, engine::ForceMode::Impulse);
  s.seconds(2);
  vec3 p = plank->transform().position();
  EXPECT_NEAR(glm::length(p - vec3(0, 3.5f, 0)), 0.5f, 0.02f) << "it swings about the hinge";
  plank->object().scene().destroy(hinge);
  s.seconds(1);
  EXPECT_LT(plank->transform().position().y, 0.0f) << "freed, it falls";
}

TEST(Rigidbody, HingeToAConnectedBody) {
  PhysicsScene s;
  auto* frame = s.body("Frame", {0, 3, 0}, {0.2f, 0.2f, 0.2f});
  frame->isKinematic = true;
  auto* door = s.body("Door", {0.6f, 3, 0}, {1, 1, 0.1f});
  auto* hinge = door->object().addComponent<engine::HingeJoint>();
  // Half a metre left of the door's centre at x = 0.6 is x = 0.1, the right face of the 0.2 m
  // frame. The door swings about that point in the xy plane.
  hinge->anchor = {-0.5f, 0, 0};
  hinge->axis = {0, 0, 1};
  hinge->connectedBody = frame;
  s.seconds(2);
  EXPECT_NEAR(glm::length(door->transform().position() - vec3(0.1f, 3, 0)), 0.5f, 0.03f);
  frame->transform().setPosition({0, 5, 0});
  s.seconds(1);
  // The pivot rises with the frame from y = 3 to 5, so the door's centre belongs between 4.5 and
  // 5.5. About the old pivot it could not get above 3.5.
  EXPECT_GT(door->transform().position().y, 4.0f) << "it follows the frame it hangs on";
}

}  // namespace
}  // namespace physics_test
