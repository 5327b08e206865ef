// One decision step of the pursuer on a small corridor: she patrols between two waypoints, waits
// at each, and her door probe meets the corridor's end walls. The world runs one physics step a
// frame with her logic switched off; each item is one call of her step made by hand between
// frames and timed alone, so the agent's path planning (the navigation query) is not in the
// figure, while her two probe rays and the marker lookups are. Read the median.
#include <chrono>

#include <benchmark/benchmark.h>

#include "bench/support/game_world.h"
#include "engine/anim/animation.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "game/pursuer/enemy_ai_morga.h"

namespace {

constexpr float kStep = 0.02f;  // one physics step a frame

struct Corridor : bench_support::GameWorld {
  game::EnemyAIMorga* ai = nullptr;

  engine::Object* make(const char* name, engine::vec3 at, engine::Object* parent = nullptr) {
    engine::Object* o = world->scene().createObject(name, parent);
    o->transform().setLocalPosition(at);
    return o;
  }
  void wall(const char* name, engine::vec3 at, engine::vec3 size) {
    make(name, at)->addComponent<engine::BoxCollider>()->size = size;
  }

  Corridor() {
    engine::Object* floor = make("Golv", {0, -0.1f, 0});
    floor->setTag("golv");
    floor->addComponent<engine::BoxCollider>()->size = {40, 0.2f, 4};
    wall("WallWest", {-20, 1.5f, 0}, {0.2f, 3, 4});
    wall("WallEast", {20, 1.5f, 0}, {0.2f, 3, 4});
    make("Nav1", {-15, 0, 0});
    make("Nav2", {15, 0, 0});
    engine::Object* player = make("Player", {-18, 0, 0});
    player->setTag("Player");
    make("Main Camera", {0, 2.2f, 0}, player);

    engine::Object* morga = make("MorgaParent", {0, 0, 0});
    morga->setTag("morga");
    auto* agent = morga->addComponent<engine::NavMeshAgent>();
    agent->acceleration = 0;
    agent->stoppingDistance = 2;
    engine::Object* anim = make("MorgaAnim", {0, 0, 0}, morga);
    auto* clips = anim->addComponent<engine::Animation>();
    for (const char* name : {"Walk", "idle", "Look", "lookBed", "Hit", "pepperHit", "arrowHit"}) {
      engine::AnimationClip c;
      c.name = name;
      c.length = 1;
      clips->clips().push_back(c);
    }
    engine::Object* eye = make("MorgaEye", {0, 2.2f, 0.25f}, morga);
    engine::Object* doorRay = make("MorgaDoorRay", {0, 1.5f, 0.3f}, morga);
    engine::Object* ground = make("MorgaCheckGround", {0, 0.3f, 0}, morga);
    engine::Object* lock = make("MorgaEyeLock", {0, 2.2f, 0.3f}, morga);
    lock->setActive(false);

    ai = morga->addComponent<game::EnemyAIMorga>();
    ai->morgaEye = eye;
    ai->morgaLock = lock;
    ai->animationHolder = anim;
    ai->doorRay = doorRay;
    ai->checkGround = ground;
    ai->setEnabled(false);  // stepped by hand below, so her start is called by hand too
    world->notifySceneLoaded();
    ai->start();
  }
};

void BM_MorgaDecisionStep(benchmark::State& state) {
  engine::log::setMinimumLevel(engine::log::Level::Warning);
  Corridor c;
  engine::World& world = *c.world;
  int arrivals = 0;
  for (auto _ : state) {
    const bool waiting = c.ai->waypointStop;
    world.frame(kStep);  // her agent walks on the path her last step asked for
    const auto start = std::chrono::steady_clock::now();
    c.ai->fixedUpdate();
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    arrivals += !waiting && c.ai->waypointStop;
  }
  state.counters["arrivals"] = arrivals;  // shows she patrolled rather than stood
  if (arrivals == 0) state.SkipWithError("she never reached a waypoint: the figure is of a pursuer standing still");
  state.counters["errors"] = double(world.errorCount());
}
// 20000 steps is 400 s of her patrol: walks, arrivals, 10 s waits, new waypoints.
BENCHMARK(BM_MorgaDecisionStep)
    ->UseManualTime()
    ->Iterations(20000)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
