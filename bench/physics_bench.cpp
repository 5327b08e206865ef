// Physics queries on the shared two-floor level, each beside the plain Bullet calls that do the
// same work, so the figures show what our layer adds.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "bench/support/two_floor_level.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace {

using engine::vec3;

struct Ray {
  vec3 from, to;
};

struct Level {
  engine::World world{1};
  engine::PhysicsWorld* physics = world.addSystem<engine::PhysicsWorld>();
  bench::TwoFloorLevel layout = bench::buildTwoFloorLevel(world.scene());
  std::vector<Ray> rays;

  Level() {
    world.frame(engine::Time::kFixedDeltaTime);  // builds every collider
    // Eye-height rays across both floors in all directions, 20 m long: most hit a wall or a block.
    engine::Random rng(11);
    for (int i = 0; i < 1024; ++i) {
      float floorY = (i % 2) * bench::TwoFloorLevel::kStorey;
      vec3 from{rng.range(-19.0f, 19.0f), floorY + 1.6f, rng.range(-14.0f, 14.0f)};
      float yaw = rng.range(0.0f, 6.2831853f), pitch = rng.range(-0.4f, 0.2f);
      vec3 dir{std::cos(yaw) * std::cos(pitch), std::sin(pitch), std::sin(yaw) * std::cos(pitch)};
      rays.push_back({from, from + dir * 20.0f});
    }
  }
  btDiscreteDynamicsWorld& bullet() { return physics->bullet(); }
};

Level& level() {
  static Level l;
  return l;
}

btVector3 bt(vec3 v) { return {v.x, v.y, v.z}; }

void BM_Raycast(benchmark::State& state) {
  Level& l = level();
  std::size_t i = 0, hits = 0;
  for (auto _ : state) {
    const Ray& r = l.rays[i++ & 1023];
    auto hit = l.physics->raycast(r.from, r.to - r.from, 20.0f, engine::kDefaultMask);
    hits += hit.has_value();
    benchmark::DoNotOptimize(hit);
  }
  state.counters["hit share"] = double(hits) / double(state.iterations());
}

void BM_RawRayTest(benchmark::State& state) {
  Level& l = level();
  btDiscreteDynamicsWorld& world = l.bullet();
  std::size_t i = 0, hits = 0;
  for (auto _ : state) {
    const Ray& r = l.rays[i++ & 1023];
    btVector3 from = bt(r.from), to = bt(r.to);
    btCollisionWorld::ClosestRayResultCallback cb(from, to);
    cb.m_collisionFilterMask = engine::kDefaultMask;
    world.rayTest(from, to, cb);
    hits += cb.hasHit();
    benchmark::DoNotOptimize(cb.m_closestHitFraction);
  }
  state.counters["hit share"] = double(hits) / double(state.iterations());
}

// Short sight lines, like the pursuer's eye to the player: 6 m.
void BM_Linecast(benchmark::State& state) {
  Level& l = level();
  std::size_t i = 0;
  for (auto _ : state) {
    const Ray& r = l.rays[i++ & 1023];
    auto hit = l.physics->linecast(r.from, r.from + (r.to - r.from) * 0.3f, engine::kDefaultMask);
    benchmark::DoNotOptimize(hit);
  }
}

void BM_RawLineTest(benchmark::State& state) {
  Level& l = level();
  btDiscreteDynamicsWorld& world = l.bullet();
  std::size_t i = 0;
  for (auto _ : state) {
    const Ray& r = l.rays[i++ & 1023];
    btVector3 from = bt(r.from), to = bt(r.from + (r.to - r.from) * 0.3f);
    btCollisionWorld::ClosestRayResultCallback cb(from, to);
    cb.m_collisionFilterMask = engine::kDefaultMask;
    world.rayTest(from, to, cb);
    benchmark::DoNotOptimize(cb.m_closestHitFraction);
  }
}

// A 2 m capsule walking at 5 m/s in a 2 m circle on the ground floor, one move per physics
// step, gravity included as the game adds it. (The standing player, 2.76 m, does not fit under
// this level's 2.8 m ceilings with its skin.)
constexpr float kStep = engine::Time::kFixedDeltaTime;
constexpr float kTurn = 2.5f * kStep;

constexpr float kCentreHeight = 1.0f + 0.08f;

vec3 walkDelta(float angle) { return vec3(std::cos(angle) * 5.0f, -9.81f, std::sin(angle) * 5.0f) * kStep; }

void BM_ControllerMove(benchmark::State& state) {
  engine::World world{1};
  world.addSystem<engine::PhysicsWorld>();
  bench::TwoFloorLevel layout = bench::buildTwoFloorLevel(world.scene());
  engine::Object* player = world.scene().createObject("Player");
  player->transform().setPosition(layout.groundStart + vec3(0, kCentreHeight, 0));
  auto* cc = player->addComponent<engine::CharacterController>();
  cc->height = 2.0f;
  world.frame(kStep);
  float angle = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(cc->move(walkDelta(angle)));
    angle += kTurn;
  }
  state.counters["grounded"] = cc->isGrounded();
}

// What a move on open floor asks of Bullet: one overlap test of the capsule and three sweeps
// (up the step height, across, and down again past the ground).
struct RawCapsule {
  btCapsuleShape shape{0.5f, 1.0f};
  btCollisionObject object;
  RawCapsule() { object.setCollisionShape(&shape); }
};

struct CountContacts final : btCollisionWorld::ContactResultCallback {
  int count = 0;
  btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper*, int, int, const btCollisionObjectWrapper*,
                           int, int) override {
    ++count;
    return 0;
  }
};

void sweep(btDiscreteDynamicsWorld& world, const btConvexShape& shape, btVector3 from, btVector3 to) {
  btCollisionWorld::ClosestConvexResultCallback cb(from, to);
  world.convexSweepTest(&shape, btTransform(btQuaternion::getIdentity(), from),
                        btTransform(btQuaternion::getIdentity(), to), cb);
  benchmark::DoNotOptimize(cb.m_closestHitFraction);
}

void BM_RawMoveQueries(benchmark::State& state) {
  Level& l = level();
  btDiscreteDynamicsWorld& world = l.bullet();
  RawCapsule capsule;
  btVector3 centre = bt(l.layout.groundStart + vec3(0, kCentreHeight, 0));
  float angle = 0;
  for (auto _ : state) {
    vec3 d = walkDelta(angle);
    capsule.object.setWorldTransform(btTransform(btQuaternion::getIdentity(), centre));
    CountContacts contacts;
    world.contactTest(&capsule.object, contacts);
    btVector3 up = centre + btVector3(0, 0.3f, 0);
    sweep(world, capsule.shape, centre, up);
    btVector3 across = up + btVector3(d.x, 0, d.z);
    sweep(world, capsule.shape, up, across);
    sweep(world, capsule.shape, across, across + btVector3(0, -0.3f + d.y - 0.3f, 0));
    centre += btVector3(d.x, 0, d.z);
    angle += kTurn;
  }
}

void BM_RawSingleSweep(benchmark::State& state) {
  Level& l = level();
  btDiscreteDynamicsWorld& world = l.bullet();
  RawCapsule capsule;
  btVector3 centre = bt(l.layout.groundStart + vec3(0, kCentreHeight, 0));
  float angle = 0;
  for (auto _ : state) {
    vec3 d = walkDelta(angle);
    sweep(world, capsule.shape, centre, centre + bt(d));
    centre += btVector3(d.x, 0, d.z);
    angle += kTurn;
  }
}

// A whole physics step of the level: its colliders checked for moves, a dozen crates (soon
// asleep), eight trigger zones and the walking capsule.
void BM_PhysicsStep(benchmark::State& state) {
  engine::World world{1};
  world.addSystem<engine::PhysicsWorld>();
  bench::TwoFloorLevel layout = bench::buildTwoFloorLevel(world.scene());
  for (int i = 0; i < 12; ++i) {
    engine::Object* crate = world.scene().createObject("Crate");
    crate->transform().setPosition(layout.groundStart + vec3(3 + 0.7f * float(i % 4), 0.5f + float(i / 4), 3));
    crate->addComponent<engine::BoxCollider>()->size = vec3(0.5f);
    crate->addComponent<engine::Rigidbody>();
  }
  for (int i = 0; i < 8; ++i) {
    engine::Object* zone = world.scene().createObject("Zone");
    zone->transform().setPosition(layout.groundStart + vec3(float(i) * 1.5f, 1, 0));
    auto* box = zone->addComponent<engine::BoxCollider>();
    box->size = vec3(1.5f, 2, 1.5f);
    box->isTrigger = true;
  }
  engine::Object* player = world.scene().createObject("Player");
  player->transform().setPosition(layout.groundStart + vec3(0, kCentreHeight, 0));
  auto* cc = player->addComponent<engine::CharacterController>();
  float angle = 0;
  for (auto _ : state) {
    cc->move(walkDelta(angle));
    angle += kTurn;
    world.frame(kStep);
  }
}

}  // namespace

BENCHMARK(BM_PhysicsStep);
BENCHMARK(BM_Raycast);
BENCHMARK(BM_RawRayTest);
BENCHMARK(BM_Linecast);
BENCHMARK(BM_RawLineTest);
BENCHMARK(BM_ControllerMove);
BENCHMARK(BM_RawMoveQueries);
BENCHMARK(BM_RawSingleSweep);
