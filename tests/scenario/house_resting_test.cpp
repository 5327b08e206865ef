// The house at rest: no item starts sunk into furniture or another collider (Bullet would push it
// out every step and it would never sleep), and once things settle, nothing keeps moving.
#include <array>
#include <string>

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "tests/support/test_world.h"

namespace {

// Deeper than this is a placement fault, not a body resting on its support.
constexpr float kMaxStartDepth = 0.005f;

// Body and collider object paths allowed to start inside each other, each with its reason.
struct Exception {
  const char* body;
  const char* other;
  const char* reason;
};
constexpr std::array<Exception, 0> kDeliberate{};

bool deliberate(const std::string& body, const std::string& other) {
  for (const Exception& e : kDeliberate)
    if (body == e.body && other == e.other) return true;
  return false;
}

std::string faultsIn(engine::PhysicsWorld& physics) {
  std::string faults;
  for (const engine::Penetration& p : physics.penetrations(kMaxStartDepth)) {
    const std::string body = p.body->object().path(), other = p.other->object().path();
    if (!deliberate(body, other)) faults += "\n  " + body + " in " + other + " by " + std::to_string(p.depth) + " m";
  }
  return faults;
}

// The house as loaded, then with each day's item layout put out in turn.
TEST(HouseResting, NoBodyStartsInsideAnotherCollider) {
  testing_support::TestWorld tw;
  tw.loadScene("Scene");
  engine::PhysicsWorld& physics = engine::physics(tw.world());
  std::string faults = faultsIn(physics);
  EXPECT_TRUE(faults.empty()) << "bodies that start inside other colliders:" << faults;

  engine::Object* layouts = nullptr;
  for (engine::Object* root : tw.scene().roots())
    if (root->name() == "ItemLayouts") layouts = root;
  ASSERT_NE(layouts, nullptr);
  ASSERT_FALSE(layouts->children().empty());
  for (engine::Object* layout : layouts->children()) {
    const bool was = layout->activeSelf();
    layout->setActive(true);
    for (engine::Object* item : layout->children()) item->setActive(true);
    faults = faultsIn(physics);
    EXPECT_TRUE(faults.empty()) << layout->name() << ": bodies that start inside other colliders:" << faults;
    for (engine::Object* item : layout->children()) item->setActive(false);
    layout->setActive(was);
  }
}

}  // namespace

namespace {

TEST(HouseResting, IdleHouseFallsAsleep) {
  testing_support::TestWorld tw;
  tw.loadScene("Scene");
  tw.run(20.0);
  std::string awake;
  int bodies = 0;
  for (auto& o : tw.scene().objects()) {
    auto* rb = o->getComponent<engine::Rigidbody>();
    if (!rb || !rb->isActiveAndEnabled() || rb->isKinematic) continue;
    ++bodies;
    if (!rb->isSleeping()) awake += "\n  " + o->path();
  }
  EXPECT_GT(bodies, 0);
  EXPECT_TRUE(awake.empty()) << "bodies still awake after 20 s:" << awake;
  // Kinematic ones too (doors, furniture she carries): none of them moves in an idle house.
  auto& all = engine::physics(tw.world()).bullet().getNonStaticRigidBodies();
  int active = 0;
  for (int i = 0; i < all.size(); ++i) active += all[i]->isActive() ? 1 : 0;
  EXPECT_EQ(active, 0);
}

}  // namespace
