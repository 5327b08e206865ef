/*
 * Tests the exact ray entry functions for boxes, spheres and capsules in two ways. Tables of
 * hand-worked cases call the functions directly, with shapes centred on the origin. A random
 * scatter of colliders is then probed through the physics world's line cast and through Bullet's
 * own ray test. There each hit is measured against the collider's true surface, and the two
 * answers are compared with allowance for Bullet's tolerance.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/core/random.h"
#include "engine/physics/physics_impl.h"
#include "engine/physics/ray_entry.h"
#include "tests/engine/physics/physics_scene.h"

namespace physics_test {
namespace {

using engine::detail::RayEntry;
using engine::detail::rayIntoBox;
using engine::detail::rayIntoCapsule;
using engine::detail::rayIntoSphere;

// The ray runs from origin to origin + delta, and t is the fraction of delta at which it enters.
// For a miss, t and normal are not compared.
struct EntryCase {
  const char* what;
  btVector3 origin, delta;
  bool hits;
  float t;
  btVector3 normal;
};

void check(const EntryCase& c, const std::optional<RayEntry>& e) {
  SCOPED_TRACE(c.what);
  // A failed ASSERT returns from this function only, so the caller's loop still goes on to the
  // remaining cases.
  ASSERT_EQ(e.has_value(), c.hits);
  if (!e) return;
  EXPECT_NEAR(e->t, c.t, 1e-5f);
  EXPECT_NEAR((e->normal - c.normal).length(), 0.0f, 1e-5f);
}

TEST(RayEntry, Box) {
  const btVector3 half(1, 2, 3);
  // Entry is where the ray crosses the near face: from x = -5 to the face at x = -1 is 4 of 10, so
  // t = 0.4. In the slanted case y falls from 6 to the face at 2, which is 4 of 8, so t = 0.5. A
  // ray that starts inside has no entry and counts as a miss.
  const EntryCase cases[] = {
      {"head on", {-5, 0, 0}, {10, 0, 0}, true, 0.4f, {-1, 0, 0}},
      {"from above at a slant", {0, 6, 0}, {1, -8, 0}, true, 0.5f, {0, 1, 0}},
      {"stops short", {-5, 0, 0}, {3, 0, 0}, false, 0, {}},
      {"passes beside", {-5, 2.5f, 0}, {10, 0, 0}, false, 0, {}},
      {"parallel outside", {-5, 0, 4}, {10, 0, 0}, false, 0, {}},
      {"starts inside", {0, 0, 0}, {10, 0, 0}, false, 0, {}},
      {"points away", {5, 0, 0}, {10, 0, 0}, false, 0, {}},
  };
  for (const EntryCase& c : cases) check(c, rayIntoBox(c.origin, c.delta, half));
}

TEST(RayEntry, SphereAndCapsule) {
  const EntryCase spheres[] = {
      {"head on", {0, 0, -3}, {0, 0, 4}, true, 0.5f, {0, 0, -1}},
      {"grazes past", {0, 1.01f, -3}, {0, 0, 6}, false, 0, {}},
      {"starts inside", {0, 0.5f, 0}, {0, 0, 4}, false, 0, {}},
  };
  for (const EntryCase& c : spheres) check(c, rayIntoSphere(c.origin, c.delta, 1.0f));
  // Radius 0.5, inner segment y in [-1, 1].
  const EntryCase capsules[] = {
      {"side", {-3, 0.5f, 0}, {6, 0, 0}, true, 2.5f / 6, {-1, 0, 0}},
      {"top cap from above", {0, 4, 0}, {0, -4, 0}, true, 2.5f / 4, {0, 1, 0}},
      {"bottom cap at a slant", {0.3f, -3, 0}, {0, 4, 0}, true, (3 - 1 - 0.4f) / 4, {0.6f, -0.8f, 0}},
      {"above the top, beside", {-3, 1.6f, 0}, {6, 0, 0}, false, 0, {}},
      {"starts in the cap", {0, 1.3f, 0}, {0, 3, 0}, false, 0, {}},
  };
  // The last arguments are the radius, half the inner segment and the axis index, 1 for y. In the
  // slanted case x = 0.3 meets the cap sqrt(0.25 - 0.09) = 0.4 below its centre at y = -1, so the
  // ray travels from -3 to -1.4, and the normal is (0.3, -0.4) / 0.5.
  for (const EntryCase& c : capsules) check(c, rayIntoCapsule(c.origin, c.delta, 0.5f, 1.0f, 1));
}

// Signed distance from a point to a box, sphere or capsule collider, for checking hits.
float surfaceDistance(const engine::Collider& c, vec3 world) {
  // Working in the collider's own space undoes its position and rotation. The result is in world
  // metres only while the object is unscaled, as the scattered shapes are.
  vec3 p = c.transform().inverseTransformPoint(world);
  if (auto* b = dynamic_cast<const engine::BoxCollider*>(&c)) {
    // Negative on all axes means inside, and the largest value is the distance to the nearest
    // face. Off an edge or corner it reads less than the true distance: 0.1 beyond two faces gives
    // 0.1, not 0.14.
    vec3 q = glm::abs(p) - b->size * 0.5f;
    return std::max({q.x, q.y, q.z});
  }
  if (auto* s = dynamic_cast<const engine::SphereCollider*>(&c)) return glm::length(p) - s->radius;
  auto& k = dynamic_cast<const engine::CapsuleCollider&>(c);
  // Takes the inner segment out of the axis coordinate, leaving the offset from the nearest point
  // on it. With height 2 and radius 0.5 the half segment is 0.5, so a point 1.0 along the axis
  // keeps 0.5. A height below twice the radius leaves no segment, and the capsule acts as a
  // sphere.
  p[k.direction] = std::max(0.0f, std::abs(p[k.direction]) - std::max(0.0f, k.height / 2 - k.radius));
  return glm::length(p) - k.radius;
}

// Our exact shapes against Bullet's general ray test, over a scatter of turned shapes. Bullet's
// convex cast works to a tolerance: it stops a little short, and reports rays that pass within a
// few millimetres of an edge as hits. Ours must land on the surface, and agree otherwise.
TEST(RayEntry, AgreesWithBulletsRayTest) {
  PhysicsScene s;
  // The fixed seed repeats the same scatter on each run. The draws sit in braced lists, which
  // evaluate left to right, so their order is fixed too.
  engine::Random rng(3);
  for (int i = 0; i < 60; ++i) {
    engine::Object* o = s.object("Shape", {rng.range(-10.0f, 10.0f), rng.range(-3.0f, 3.0f), rng.range(-10.0f, 10.0f)});
    o->transform().setRotation(engine::quatFromEuler({rng.range(0.0f, 360.0f), rng.range(0.0f, 360.0f), 0}));
    switch (i % 3) {
      case 0:
        o->addComponent<engine::BoxCollider>()->size = {rng.range(0.2f, 2.0f), rng.range(0.2f, 2.0f),
                                                        rng.range(0.2f, 2.0f)};
        break;
      case 1:
        o->addComponent<engine::SphereCollider>()->radius = rng.range(0.2f, 1.0f);
        break;
      default: {
        auto* c = o->addComponent<engine::CapsuleCollider>();
        c->radius = rng.range(0.2f, 0.6f);
        c->height = rng.range(0.5f, 3.0f);
        // Capsules lie along x or z here; the y axis is covered by the table above.
        c->direction = i % 4 == 0 ? 0 : 2;
      }
    }
  }
  btDiscreteDynamicsWorld& bullet = s.physics->bullet();
  int agreed = 0;
  for (int i = 0; i < 400; ++i) {
    SCOPED_TRACE(i);
    // Both ends stay clear of the shapes: centres lie within 10 of z = 0 and no shape reaches 2 m
    // from its centre, so no ray starts inside one.
    vec3 from{rng.range(-14.0f, 14.0f), rng.range(-4.0f, 4.0f), -14.0f};
    vec3 to{rng.range(-14.0f, 14.0f), rng.range(-4.0f, 4.0f), 14.0f};
    btCollisionWorld::ClosestRayResultCallback raw({from.x, from.y, from.z}, {to.x, to.y, to.z});
    bullet.rayTest(raw.m_rayFromWorld, raw.m_rayToWorld, raw);
    auto ours = s.physics->linecast(from, to);
    if (ours) {
      EXPECT_NEAR(surfaceDistance(*ours->collider, ours->point), 0.0f, 1e-3f);
    }
    // Bullet errs towards reporting hits, so where it finds nothing the exact test must find
    // nothing either.
    if (!raw.hasHit()) {
      EXPECT_FALSE(ours);
      continue;
    }
    // Each collider's Bullet object carries its ColliderState as user pointer, which leads back to
    // the engine's collider.
    auto* rawCollider = static_cast<engine::detail::ColliderState*>(raw.m_collisionObject->getUserPointer())->collider;
    // Bullet gives a fraction of the line, so it is scaled to metres before comparing.
    float rawDistance = raw.m_closestHitFraction * glm::length(to - from);
    if (ours && ours->collider == rawCollider) {
      EXPECT_NEAR(ours->distance, rawDistance, 0.05f);
      ++agreed;
    } else {
      // Bullet's near miss: its point lies just outside what it reports.
      float gap = surfaceDistance(*rawCollider, from + (to - from) * raw.m_closestHitFraction);
      EXPECT_GT(gap, 0.0f);
      EXPECT_LT(gap, 0.01f);
    }
  }
  // Guards against a scatter in which hardly any ray hits and the checks above prove little.
  EXPECT_GT(agreed, 100);
}

}  // namespace
}  // namespace physics_test
