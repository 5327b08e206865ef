// What rests costs nothing: bodies at rest sleep until something touches them, and static
// colliders are only looked at again when a transform above them changes.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include "engine/physics/hinge_joint.h"
#include "tests/engine/physics/physics_scene.h"

namespace physics_test {
namespace {

// Bodies Bullet still simulates: all of them cost a step; none should after a rest.
int activeBodies(engine::PhysicsWorld& physics) {
  int active = 0;
  auto& bodies = physics.bullet().getNonStaticRigidBodies();
  for (int i = 0; i < bodies.size(); ++i)
    if (bodies[i]->isActive()) ++active;
  return active;
}

// A box resting on the floor, asleep, and what may wake it.
struct Resting : PhysicsScene {
  Resting() {
    floor();
    crate = body("Crate", {0, 0.5f, 0}, {1, 1, 1});
    seconds(4);
  }
  engine::Rigidbody* crate;
};

TEST(Sleep, RestingBoxSleepsUntilSomethingTouchesIt) {
  struct Case {
    const char* what;
    std::function<void(Resting&)> wake;
    float seconds;  // how long it may take to arrive
  };
  const Case cases[] = {
      {"a box dropped on it",
       [](Resting& s) {
         s.body("Dropped", {0, 3, 0}, {0.5f, 0.5f, 0.5f});
       },
       1.5f},
      {"a force",
       [](Resting& s) {
         s.crate->addForce({0, 0, 200});
       },
       0},
      {"a velocity",
       [](Resting& s) {
         s.crate->setVelocity({1, 0, 0});
       },
       0},
      {"a hand move",
       [](Resting& s) {
         s.crate->transform().setPosition({0, 0.6f, 3});
       },
       0},
      {"a hinge",
       [](Resting& s) {
         s.crate->object().addComponent<engine::HingeJoint>()->anchor = {0, 1, 0};
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Resting s;
    ASSERT_TRUE(s.crate->isSleeping());
    EXPECT_EQ(activeBodies(*s.physics), 0);
    // Static colliders moved by hand elsewhere and time passing leave it asleep.
    auto* wall = s.box("Wall", {10, 1, 0}, {1, 2, 1});
    s.seconds(1);
    wall->transform().setPosition({10, 1, 5});
    s.seconds(2);
    ASSERT_TRUE(s.crate->isSleeping());

    c.wake(s);
    bool woke = false;
    for (int i = 0; i <= int(c.seconds * 60) + 1 && !woke; ++i) {
      s.steps(1);
      woke = !s.crate->isSleeping();
    }
    EXPECT_TRUE(woke);
  }
}

TEST(Sleep, StillKinematicBodySleepsAndPushesWhenMovedAgain) {
  Resting s;
  auto* paddle = s.body("Paddle", {-2, 0.5f, 0}, {0.2f, 1, 2});
  paddle->isKinematic = true;
  s.seconds(4);
  EXPECT_EQ(activeBodies(*s.physics), 0) << "a kinematic body that stands still still costs a step";
  // The same pose written again (an animation holding still) wakes nothing.
  paddle->transform().setPosition(paddle->transform().position());
  s.steps(2);
  EXPECT_EQ(activeBodies(*s.physics), 0);

  for (int i = 0; i < 60; ++i) {
    paddle->transform().translate({0.05f, 0, 0}, engine::Space::World);
    s.steps(1);
  }
  EXPECT_GT(s.crate->transform().position().x, 0.4f);
  EXPECT_GT(s.crate->velocity().x, 0.5f);
}

// A sleeping body inside a volume that stands still: the pair is not tested again, yet it
// stays reported every step, and moving the volume by hand counts at once.
TEST(Sleep, SleepingBodyInAStillVolumeStaysUntilTheVolumeMoves) {
  Resting s;
  std::vector<std::string> log;
  // Over the crate's far half, clear of the floor.
  auto* zone = s.trigger("Zone", {0, 1, 0.5f}, {2, 1, 1});
  zone->object().addComponent<TriggerLog>()->log = &log;
  s.seconds(3);
  ASSERT_TRUE(s.crate->isSleeping());
  log.clear();
  s.steps(5);
  EXPECT_EQ(log, std::vector<std::string>(5, "Zone stay Crate"));
  log.clear();
  zone->transform().setPosition({0, 1, 5});
  s.steps(1);
  EXPECT_EQ(log, std::vector<std::string>{"Zone exit Crate"});
  log.clear();
  zone->transform().setPosition({0, 1, 0.5f});
  s.steps(1);
  EXPECT_EQ(log, std::vector<std::string>{"Zone enter Crate"});
  EXPECT_TRUE(s.crate->isSleeping());
}

// Static colliders that rested for a long time, moved by hand directly or through a parent (or
// grandparent) without a collider of its own, are where casts in the same frame find them.
// Another physics world stepping in between must not hide the move.
TEST(Sleep, StaticCollidersMovedByHandAreHitAtOnceThroughTheirParents) {
  for (bool otherWorld : {false, true}) {
    SCOPED_TRACE(otherWorld ? "with another world stepping" : "alone");
    PhysicsScene s;
    auto* grand = s.object("Grand", {0, 0, 0});
    auto* parent = s.object("Parent", {0, 0, 0}, grand);
    auto* wall = s.box("Wall", {0, 0, 5}, {2, 2, 1}, parent);
    s.seconds(2);
    std::unique_ptr<PhysicsScene> other;
    if (otherWorld) other = std::make_unique<PhysicsScene>();

    auto distance = [&] {
      auto hit = s.physics->raycast({0, 0, 0}, {0, 0, 1});
      return hit && hit->collider == wall ? hit->distance : -1.0f;
    };
    auto moveThen = [&](engine::Object& o, vec3 p) {
      s.frames(1);
      if (other) other->frames(1);
      o.transform().setPosition(p);
    };
    EXPECT_NEAR(distance(), 4.5f, 1e-3f);
    moveThen(wall->object(), {0, 0, 3});
    EXPECT_NEAR(distance(), 2.5f, 1e-3f);
    moveThen(*parent, {0, 0, 2});
    EXPECT_NEAR(distance(), 4.5f, 1e-3f);
    moveThen(*grand, {0, 0, -1});
    EXPECT_NEAR(distance(), 3.5f, 1e-3f);
    moveThen(*grand, {0, 5, 0});
    EXPECT_LT(distance(), 0.0f) << "the ray still meets the wall where it was";
    // Back, the wall blocks a body falling at it.
    grand->transform().setPosition({0, 0, 0});
    auto* ball = s.body("Ball", {0, 0, 2}, {0.5f, 0.5f, 0.5f});
    ball->useGravity = false;
    ball->setVelocity({0, 0, 4});
    s.seconds(1.5f);
    EXPECT_LT(ball->transform().position().z, 4.5f);
  }
}

}  // namespace
}  // namespace physics_test
