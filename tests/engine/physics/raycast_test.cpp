/*
 * Checks ray and line casts against the physics world: which collider is reported, at what
 * distance, and with which object and body. Most tests share a row of walls along +z and cast down
 * its middle, so the expected distances follow from the wall positions. The others build small
 * scenes for starts inside a collider, compound bodies and meshes. Several tests change the scene
 * between casts to show which changes count at once and which need a physics step first.
 */
#include <gtest/gtest.h>

#include "engine/physics/layers.h"
#include "tests/engine/physics/physics_scene.h"

namespace physics_test {
namespace {

using engine::kDefaultMask;
using engine::layerBit;

// A row of walls across +z: "Near" at z = 5 (layer 0), "Hidden" at z = 7 (layer 2),
// "Far" at z = 10 (layer 9), and a trigger "Zone" at z = 3.
struct RayRow : PhysicsScene {
  RayRow() {
    // The walls are 1 m thick, so the face a ray from the origin meets lies half a metre before
    // the centre: 4.5 for Near, 6.5 for Hidden, 9.5 for Far.
    box("Near", {0, 0, 5}, {4, 4, 1});
    box("Hidden", {0, 0, 7}, {4, 4, 1})->object().setLayer(2);
    box("Far", {0, 0, 10}, {4, 4, 1})->object().setLayer(9);
    zone = trigger("Zone", {0, 0, 3}, {4, 4, 1});
  }
  engine::BoxCollider* zone;
};

struct RayCase {
  const char* what;
  vec3 origin;
  float maxDistance;
  std::int32_t mask;
  // When this is null the distance is not compared.
  const char* expected;  // nullptr: no hit
  float distance;
};

TEST(Raycast, NearestHitRespectsMasksDistancesAndTriggers) {
  const RayCase cases[] = {
      {"nearest solid, trigger skipped", {0, 0, 0}, 100, kDefaultMask, "Near", 4.5f},
      {"too short to reach", {0, 0, 0}, 4.0f, kDefaultMask, nullptr, 0},
      {"mask without Near's layer", {0, 0, 0}, 100, kDefaultMask & ~layerBit(0), "Far", 9.5f},
      {"that mask with layer 2 again", {0, 0, 0}, 100, ~layerBit(0), "Hidden", 6.5f},
      {"default mask skips layer 2", {0, 0, 6}, 100, kDefaultMask, "Far", 3.5f},
      {"all layers see layer 2", {0, 0, 6}, 100, engine::kAllLayers, "Hidden", 0.5f},
      {"only layer 9", {0, 0, 0}, 100, layerBit(9), "Far", 9.5f},
      {"nothing behind", {0, 0, 11}, 100, engine::kAllLayers, nullptr, 0},
  };
  // One row serves all cases, since nothing in the loop changes it.
  RayRow row;
  for (const RayCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto hit = row.physics->raycast(c.origin, {0, 0, 1}, c.maxDistance, c.mask);
    if (!c.expected) {
      EXPECT_FALSE(hit.has_value());
      continue;
    }
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object->name(), c.expected);
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
    EXPECT_NEAR(hit->point.z, c.origin.z + c.distance, 1e-3f);
    // The normal points back against the ray, which travels along +z.
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
    // The walls are colliders without a body.
    EXPECT_EQ(hit->rigidbody, nullptr);
  }
}

TEST(Raycast, RayVisibilityAndLayerChangesCountFromTheNextStep) {
  RayRow row;
  row.zone->rayVisible = true;
  // The flag takes effect with a step, unlike a changed pose, which a cast sees at once.
  row.steps(1);
  auto hit = row.physics->raycast({0, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, row.zone);
  // The default mask leaves out layer 2, so after the step the ray passes through the zone to the
  // wall behind.
  row.zone->object().setLayer(2);
  row.steps(1);
  hit = row.physics->raycast({0, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->name(), "Near");
}

TEST(Raycast, StartingInsideACollidersPassesThroughIt) {
  PhysicsScene s;
  auto* own = s.object("Eye", {0, 1, 0})->addComponent<engine::CapsuleCollider>();
  // It lies wholly within the capsule, so the first ray must leave two colliders before it can hit
  // anything.
  s.sphere("Ball", {0, 1, 0}, 0.2f);  // also around the origin
  s.box("Wall", {0, 1, 6}, {4, 4, 1});
  auto hit = s.physics->raycast({0, 1, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->name(), "Wall");
  // From outside the capsule is hit as usual.
  hit = s.physics->raycast({0, 1, -3}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, own);
  EXPECT_NEAR(hit->distance, 2.5f, 5e-3f);  // curved shapes are cast to within a few mm
}

TEST(Raycast, PlayerCapsuleContainsItsOwnEyeButBlocksOthers) {
  PhysicsScene s;
  auto* player = s.player({0, 0, 0});
  s.box("Wall", {0, 1.5f, 5}, {4, 4, 1});
  // The capsule's centre is at y = 1.46 and its top at 2.84, so the eye at 2.26 is inside it, and
  // the wall, which reaches up to 3.5, stands in the line of sight.
  vec3 eye = player->transform().position() + vec3(0, 0.8f, 0);
  auto hit = s.physics->linecast(eye, eye + vec3(0, 0, 10));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->name(), "Wall");
  // The pursuer's sight line from the far side reaches the player first.
  hit = s.physics->linecast({0, 2, -6}, player->transform().position());
  ASSERT_TRUE(hit);
  // The controller is itself the collider that gets reported.
  EXPECT_EQ(hit->collider, player);
  EXPECT_TRUE(hit->object->compareTag("Player"));
}

TEST(Raycast, LinecastStopsAtItsEnd) {
  RayRow row;
  // Near's face is at 4.5, so the two ends, 4.4 and 4.6, fall just short of it and just past it.
  EXPECT_FALSE(row.physics->linecast({0, 0, 0}, {0, 0, 4.4f}));
  auto hit = row.physics->linecast({0, 0, 0}, {0, 0, 4.6f});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->name(), "Near");
  // A line cast from the far side meets the far wall first.
  hit = row.physics->linecast({0, 0, 12}, {0, 0, 0}, engine::kAllLayers);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->name(), "Far");
  // From this side the ray meets Far's back face at z = 10.5, and 12 - 10.5 = 1.5.
  EXPECT_NEAR(hit->distance, 1.5f, 1e-3f);
}

TEST(Raycast, SeesCollidersMovedByHandAtOnce) {
  RayRow row;
  // The reference is to the scene's object, not to the temporary hit, so it stays usable below. No
  // step runs in this test: each cast must pick up the change just made.
  engine::Object& near = *row.physics->raycast({0, 0, 0}, {0, 0, 1})->object;
  near.transform().setPosition({0, 0, 2});
  auto hit = row.physics->raycast({0, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  // The centre is now at 2 and half the depth is 0.5, so the face is at 1.5.
  EXPECT_NEAR(hit->distance, 1.5f, 1e-3f);
  near.transform().setLocalScale(vec3(3.0f));  // now 3 m deep
  hit = row.physics->raycast({0, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  // Scaled by 3, half the depth is 1.5, which brings the face to 0.5.
  EXPECT_NEAR(hit->distance, 0.5f, 1e-3f);
  near.setActive(false);
  hit = row.physics->raycast({0, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->name(), "Far");
}

TEST(Raycast, HitOnABodysChildReportsTheChildAndTheBody) {
  PhysicsScene s;
  engine::Object* crate = s.object("Crate", {0, 0, 5});
  auto* rb = crate->addComponent<engine::Rigidbody>();
  rb->isKinematic = true;
  // The lid spans y from 0.9 to 1.1 and the base from -0.5 to 0.5, so rays at y = 1 and y = 0 each
  // meet just one of them.
  s.box("Lid", {0, 1, 5}, {1, 0.2f, 1}, crate)->object().setTag("lid");
  s.box("Base", {0, 0, 5}, {1, 1, 1}, crate);
  auto hit = s.physics->raycast({0, 1, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->name(), "Lid");
  // The body sits on the parent, while the object reported is the child that owns the collider.
  EXPECT_EQ(hit->rigidbody, rb);
  hit = s.physics->raycast({0, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->name(), "Base");
  EXPECT_EQ(s.physics->attachedRigidbody(*hit->collider), rb);
}

TEST(Raycast, MeshCollidersAreHitFromBothSides) {
  PhysicsScene s;
  auto* mesh = s.object("Room", {0, 0, 0})->addComponent<engine::MeshCollider>();
  // One quad across the ray at z = 3.
  mesh->vertices = {{-2, -2, 3}, {2, -2, 3}, {2, 2, 3}, {-2, 2, 3}};
  // Both triangles share the diagonal from corner 0 to corner 2, and the rays at x = y = 0 pass
  // exactly through it, so a gap at the seam would show up as a miss.
  mesh->triangles = {0, 1, 2, 0, 2, 3};
  auto hit = s.physics->raycast({0, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 3.0f, 1e-3f);
  hit = s.physics->raycast({0, 0, 6}, {0, 0, -1});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 3.0f, 1e-3f);
}

// A zero direction has no length to normalize, and a zero distance covers nothing; each must come
// back as an empty result.
TEST(Raycast, DegenerateRaysHitNothing) {
  RayRow row;
  EXPECT_FALSE(row.physics->raycast({0, 0, 0}, {0, 0, 0}));
  EXPECT_FALSE(row.physics->raycast({0, 0, 0}, {0, 0, 1}, 0.0f));
  EXPECT_FALSE(row.physics->linecast({0, 0, 0}, {0, 0, 0}));
}

}  // namespace
}  // namespace physics_test
