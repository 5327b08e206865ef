/*
 * Feeds colliders sizes and meshes that cannot be used as given, and checks both the warning and
 * the shape that takes their place. The table test casts one ray at each bad collider: the
 * distance tells which fallback was built, and captured stderr tells what was reported. The last
 * test lets a non-convex mesh fall as a body and reads its resting height.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/physics_scene.h"

namespace physics_test {
namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

TEST(ColliderContent, BadSizesWarnByNameAndFallBack) {
  struct Case {
    const char* what;
    void (*make)(PhysicsScene&);
    const char* warning;
    float hitDistance;  // ray from z = -5 towards the collider at the origin; < 0: no hit
  };
  const Case cases[] = {
      {"negative size is mirrored",
       [](PhysicsScene& s) {
         // Taken as 2 m deep, the box has its near face at z = -1, 4 m from the ray's start at z =
         // -5.
         s.box("Crate", {0, 0, 0}, {2, 2, -2});
       },
       "size.z -2", 4.0f},
      {"zero size is a thin plate",
       [](PhysicsScene& s) {
         // The plate is 0.01 thick, so its near face lies 0.005 in front of the origin.
         s.box("Crate", {0, 0, 0}, {2, 2, 0});
       },
       "size.z 0", 5.0f - 0.005f},
      {"zero radius",
       [](PhysicsScene& s) {
         s.sphere("Crate", {0, 0, 0}, 0);
       },
       "radius 0", 5.0f - 0.01f},
      {"mesh without triangles uses its hull",
       [](PhysicsScene& s) {
         auto* m = s.object("Crate", {0, 0, 0})->addComponent<engine::MeshCollider>();
         // Four corners of a square at z = -1 and a tip at z = 1. The ray meets the square base of
         // their hull.
         m->vertices = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {0, 0, 1}};
       },
       "no triangles", 4.0f - 0.005f},
      {"mesh without vertices is left out",
       [](PhysicsScene& s) {
         s.object("Crate", {0, 0, 0})->addComponent<engine::MeshCollider>();
       },
       "no vertices", -1},
      {"index out of range",
       [](PhysicsScene& s) {
         auto* m = s.object("Crate", {0, 0, 0})->addComponent<engine::MeshCollider>();
         m->vertices = {{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}};
         // Index 7 does not exist among three vertices. The first triangle is valid and covers the
         // origin, so the ray must still hit it at z = 0.
         m->triangles = {0, 1, 2, 0, 1, 7};
       },
       "index out of range", 5.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PhysicsScene s;
    c.make(s);
    // Capture starts only after make has run, so the warning has to come when the raycast needs
    // the shape, not when the collider is set up.
    CaptureStderr();
    auto hit = s.physics->raycast({0, 0, -5}, {0, 0, 1});
    std::string err = GetCapturedStderr();
    EXPECT_NE(err.find("'Crate'"), std::string::npos) << err;
    EXPECT_NE(err.find(c.warning), std::string::npos) << err;
    if (c.hitDistance < 0) {
      EXPECT_FALSE(hit);
    } else {
      ASSERT_TRUE(hit);
      EXPECT_NEAR(hit->distance, c.hitDistance, 0.01f);
    }
    // Warned once, not on every physics step.
    CaptureStderr();
    s.steps(3);
    EXPECT_EQ(GetCapturedStderr(), "");
  }
}

TEST(ColliderContent, NonConvexMeshOnABodyBecomesItsHull) {
  PhysicsScene s;
  s.floor();
  auto* o = s.object("Bowl", {0, 2, 0});
  auto* m = o->addComponent<engine::MeshCollider>();
  m->vertices = {{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, 0.5f}, {-0.5f, -0.5f, 0.5f},
                 {-0.5f, 0.5f, -0.5f},  {0.5f, 0.5f, -0.5f},  {0.5f, 0.5f, 0.5f},  {-0.5f, 0.5f, 0.5f}};
  // The triangles cover only the bottom of the eight corners. The hull of all corners is a 1 m
  // cube, which rests with its centre at 0.5.
  m->triangles = {0, 1, 2, 0, 2, 3};
  o->addComponent<engine::Rigidbody>();
  CaptureStderr();
  s.seconds(2);
  std::string err = GetCapturedStderr();
  EXPECT_NE(err.find("must be convex"), std::string::npos) << err;
  EXPECT_NEAR(o->transform().position().y, 0.5f, 0.03f);
}

}  // namespace
}  // namespace physics_test
