#include <gtest/gtest.h>

#include "engine/core/fields.h"
#include "tests/engine/physics/physics_scene.h"

namespace physics_test {
namespace {

constexpr float kGravity = -9.81f;
constexpr float kStand = 1.38f + 0.08f;  // capsule centre above the ground when standing

// Drives the capsule the way the game's movement controller does: walk speed plus gravity each
// physics step, fall speed carried while airborne and dropped on landing.
class Walker final : public engine::Component {
  COMPONENT_TYPE(Walker)
 public:
  vec3 direction{0.0f};
  float speed = 2.0f;
  vec3 velocity{0.0f};
  int airborneSteps = 0;
  std::vector<engine::ControllerHit> hits;

  void fixedUpdate() override {
    auto* cc = getComponent<engine::CharacterController>();
    const float dt = time().fixedDeltaTime;
    if (!cc->isGrounded()) velocity.y += kGravity * dt;
    cc->move((direction * speed + velocity + vec3(0, kGravity, 0)) * dt);
    if (cc->isGrounded())
      velocity = vec3(0.0f);
    else
      ++airborneSteps;
  }
  void onControllerHit(const engine::ControllerHit& hit) override { hits.push_back(hit); }
};

struct Walk : PhysicsScene {
  Walk(vec3 feet = {0, 0, 0}) {
    floor();
    controller = player(feet);
    walker = controller->object().addComponent<Walker>();
  }
  vec3 at() const { return controller->transform().position(); }
  engine::CharacterController* controller;
  Walker* walker;
};

TEST(CharacterController, ClimbsStairsOnlyUpToItsStepOffset) {
  struct Case {
    float stepOffset;
    float expectedFeet;
  };
  // Twelve 0.25 m steps, 0.5 m deep, rising along +z from z = 1.
  for (Case c : {Case{0.3f, 3.0f}, Case{0.1f, 0.0f}}) {
    SCOPED_TRACE(c.stepOffset);
    Walk w;
    for (int i = 0; i < 12; ++i) {
      float rise = 0.25f * float(i + 1);
      w.box("Step", {0, rise / 2, 1 + 0.5f * float(i) + 0.25f}, {2, rise, 0.5f});
    }
    w.controller->stepOffset = c.stepOffset;
    w.walker->direction = {0, 0, 1};
    w.seconds(3.3f);  // ends on the top step
    EXPECT_NEAR(w.at().y - kStand, c.expectedFeet, 0.05f);
    EXPECT_TRUE(w.controller->isGrounded());
  }
}

TEST(CharacterController, KeepsToTheGroundWalkingDownStairs) {
  Walk w({0, 3, 6.6f});  // on the top step
  for (int i = 0; i < 12; ++i) {
    float rise = 0.25f * float(i + 1);
    w.box("Step", {0, rise / 2, 1 + 0.5f * float(i) + 0.25f}, {2, rise, 0.5f});
  }
  w.walker->direction = {0, 0, -1};
  w.seconds(4);
  EXPECT_NEAR(w.at().y, kStand, 0.02f);
  EXPECT_EQ(w.walker->airborneSteps, 0) << "each 0.25 m step down is within the step height";
}

TEST(CharacterController, SlidesAlongAWall) {
  Walk w;
  w.box("Wall", {0, 1.5f, 2}, {40, 3, 0.2f});
  w.walker->direction = glm::normalize(vec3(1, 0, 1));
  w.seconds(3);
  // Blocked in z, keeps the x part of the push.
  EXPECT_LT(w.at().z, 2 - 0.1f - 0.5f + 0.01f);
  EXPECT_GT(w.at().z, 2 - 0.1f - 0.5f - 0.1f);
  EXPECT_GT(w.at().x, 0.8f * 3 * 2 * std::sqrt(0.5f));
  EXPECT_TRUE(engine::has(w.controller->collisionFlags(), engine::CollisionFlags::Sides));
  EXPECT_NEAR(w.at().y, kStand, 0.02f);
}

TEST(CharacterController, WalksUpGentleSlopesButNotSteepOnes) {
  struct Case {
    float degrees;
    bool climbs;
  };
  for (Case c : {Case{25, true}, Case{60, false}}) {
    SCOPED_TRACE(c.degrees);
    Walk w;
    // A long slab tilted about x, its low edge at z = 1 on the floor, rising along +z.
    auto* ramp = w.box("Ramp", {0, 0, 0}, {4, 0.2f, 12});
    float a = glm::radians(c.degrees);
    ramp->transform().setRotation(engine::angleAxis(-c.degrees, engine::kRight));
    ramp->transform().setPosition({0, 6 * std::sin(a) - 0.1f * std::cos(a), 1 + 6 * std::cos(a)});
    w.walker->direction = {0, 0, 1};
    w.seconds(3);
    if (c.climbs) {
      EXPECT_GT(w.at().y - kStand, 1.0f);
    } else {
      EXPECT_LT(w.at().y - kStand, 0.35f);
      EXPECT_LT(w.at().z, 1.5f);
    }
  }
}

TEST(CharacterController, LandsAfterADrop) {
  Walk w({0, 4, 0});
  w.steps(1);
  EXPECT_FALSE(w.controller->isGrounded());
  EXPECT_LT(w.controller->velocity().y, 0.0f);
  w.seconds(2);
  EXPECT_TRUE(w.controller->isGrounded());
  EXPECT_NEAR(w.at().y, kStand, 0.02f);
  EXPECT_NEAR(w.controller->velocity().y, 0.0f, 0.5f);
  bool floorBelow = false;
  for (auto& hit : w.walker->hits)
    if (hit.collider->name() == "Floor" && hit.moveDirection.y < -0.9f && hit.normal.y > 0.9f) floorBelow = true;
  EXPECT_TRUE(floorBelow);
}

TEST(CharacterController, CrouchesUnderALowCeilingAndStandsAgain) {
  Walk w;
  // A duct 2 m high from z = 2 to z = 6.
  w.box("DuctRoof", {0, 2.2f, 4}, {4, 0.4f, 4});
  w.walker->direction = {0, 0, 1};
  w.seconds(1.5f);
  EXPECT_LT(w.at().z, 2 - 0.5f + 0.05f) << "standing, the capsule does not fit";

  w.controller->height = 1.8f;
  w.seconds(3);
  EXPECT_GT(w.at().z, 6.5f) << "crouched, it passes";
  EXPECT_NEAR(w.at().y, 0.9f + 0.08f, 0.03f);

  // Standing up pushes the capsule out of the floor it grew into: its feet end on the floor,
  // within the skin width.
  w.walker->direction = vec3(0.0f);
  w.controller->height = 2.76f;
  w.seconds(0.5f);
  EXPECT_GE(w.at().y - 1.38f, -0.002f);
  EXPECT_LE(w.at().y - 1.38f, 0.08f + 0.002f);
  EXPECT_TRUE(w.controller->isGrounded());
}

// What the game's push does: set the body's velocity along the move when touching its side.
class Pusher final : public engine::Component {
  COMPONENT_TYPE(Pusher)
 public:
  void onControllerHit(const engine::ControllerHit& hit) override {
    if (hit.rigidbody && !hit.rigidbody->isKinematic && hit.moveDirection.y >= -0.3f)
      hit.rigidbody->setVelocity(vec3(hit.moveDirection.x, 0, hit.moveDirection.z) * 2.0f);
  }
};

TEST(CharacterController, TellsWhatItTouchedAndCanPushBodies) {
  Walk w;
  auto* crate = w.body("Crate", {0, 0.5f, 2}, {1, 1, 1});
  w.walker->direction = {0, 0, 1};
  w.controller->object().addComponent<Pusher>();
  w.seconds(2);
  EXPECT_GT(crate->transform().position().z, 3.0f);
  const engine::ControllerHit* side = nullptr;
  for (auto& hit : w.walker->hits)
    if (hit.collider->name() == "Crate") side = &hit;
  ASSERT_NE(side, nullptr);
  EXPECT_EQ(side->rigidbody, crate);
  EXPECT_EQ(side->controller, w.controller);
  EXPECT_NEAR(side->moveDirection.z, 1.0f, 1e-3f);
  EXPECT_LT(side->normal.z, -0.5f);
}

TEST(CharacterController, IgnoredPairLetsThePlayerThroughADoor) {
  Walk w;
  auto* door = w.box("Door", {0, 1.5f, 2}, {2, 3, 0.1f});
  w.walker->direction = {0, 0, 1};
  w.physics->ignoreCollision(*door, *w.controller);
  w.seconds(2);
  EXPECT_GT(w.at().z, 3.0f);
  w.physics->ignoreCollision(*door, *w.controller, false);
  w.walker->direction = {0, 0, -1};
  w.seconds(2);
  EXPECT_GT(w.at().z, 2.5f);
}

TEST(CharacterController, VelocityIsTheLastMoveOverItsTime) {
  Walk w;
  w.walker->direction = {1, 0, 0};
  w.walker->speed = 3;
  w.seconds(1);
  EXPECT_NEAR(w.controller->velocity().x, 3.0f, 1e-3f);
  EXPECT_NEAR(w.controller->velocity().y, 0.0f, 1e-3f);
  // Scene files can set the capsule.
  engine::json values = engine::fieldsToJson(*w.controller);
  EXPECT_FLOAT_EQ(values["height"].get<float>(), 2.76f);
  EXPECT_FLOAT_EQ(values["stepOffset"].get<float>(), 0.3f);
}

}  // namespace
}  // namespace physics_test
