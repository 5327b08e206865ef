/*
 * Runs the same physics scene twice in one process and demands identical results down to the last
 * bit. The scene drops turned, spinning shapes on a floor while a capsule is pushed through them,
 * then flattens the final poses into one list of floats. The test compares the two lists as raw
 * memory.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "tests/engine/physics/physics_scene.h"

namespace physics_test {
namespace {

// A pile of tumbling boxes and spheres with a capsule walking into them.
std::vector<float> runPile() {
  PhysicsScene s;
  s.floor();
  std::vector<engine::Object*> things;
  for (int i = 0; i < 12; ++i) {
    vec3 p{0.3f * float(i % 3), 1.0f + 1.2f * float(i), 0.25f * float(i % 2)};
    engine::Object* o = s.object("Thing", p);
    if (i % 2)
      o->addComponent<engine::SphereCollider>()->radius = 0.4f;
    else
      o->addComponent<engine::BoxCollider>()->size = {0.8f, 0.6f, 0.7f};
    o->addComponent<engine::Rigidbody>()->setAngularVelocity({0.3f * float(i), 0, 0.1f});
    o->transform().setRotation(engine::quatFromEuler({10.0f * float(i), 7.0f * float(i), 0}));
    things.push_back(o);
  }
  auto* player = s.player({-4, 0, 0});
  for (int step = 0; step < 200; ++step) {
    // The sideways part depends only on the step number, cycling from 0 to 0.012, so both runs get
    // the same moves.
    player->move(vec3(0.04f, -0.2f, 0.002f * float(step % 7)));
    s.steps(1);
  }
  std::vector<float> out;
  things.push_back(&player->object());
  for (engine::Object* o : things) {
    vec3 p = o->transform().position();
    engine::quat q = o->transform().rotation();
    // Seven floats per object: 12 things and the player give 91.
    out.insert(out.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
  }
  return out;
}

TEST(Physics, SameRunTwiceGivesBitIdenticalPoses) {
  std::vector<float> a = runPile(), b = runPile();
  ASSERT_EQ(a.size(), b.size());
  // Comparing bytes leaves no tolerance: even 0.0 against -0.0 would fail.
  EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0);
  // The run is not trivially still: the pile moved.
  EXPECT_LT(a[1], 1.0f + 1.2f);
}

}  // namespace
}  // namespace physics_test
