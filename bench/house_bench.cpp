// One whole headless frame of the house on the first morning, past the wake-up, with the player
// walking: a scripted finger goes round the joystick, so he walks a small loop in the hall. Items
// are frames; 0.087 ms a frame was the figure before components were indexed by class.
#include <chrono>
#include <cmath>
#include <memory>
#include <sstream>

#include <benchmark/benchmark.h>

#include "bench/support/game_world.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/script_input.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/navigation_system.h"
#include "game/player/joystick.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "game/pursuer/enemy_eye.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFrames = 3600;  // one minute of game per repetition

using bench_support::House;

// From `start` (run seconds) on: the finger lands on the stick's centre, then circles at 80% of
// its reach, a quarter turn a second, for `seconds`.
std::string walkingScript(const engine::Rect& stick, double start, double seconds) {
  const double cx = stick.x + stick.width / 2, cy = stick.y + stick.height / 2, reach = 0.8 * stick.width / 2;
  std::ostringstream s;
  s << start << " touch down 1 " << cx << ' ' << cy << '\n';
  for (double t = 0.1; t < seconds; t += 0.1) {
    double angle = t * 0.5 * 3.14159265358979;
    s << start + t << " touch move 1 " << cx + reach * std::sin(angle) << ' ' << cy + reach * std::cos(angle) << '\n';
  }
  return s.str();
}

void BM_HouseFrame(benchmark::State& state) {
  engine::log::setMinimumLevel(engine::log::Level::Warning);
  House house;
  engine::Object& player = house.at("Player");
  house.playUntilControl();  // the opening hands over control about 22 s in
  auto* joystick = house.at("Canvas/Controls/JoystickParent/Joystick").getComponent<game::Joystick>();
  if (!player.activeInHierarchy() || !joystick || joystick->defaultRect.width <= 0) {
    state.SkipWithError("the player never got control");
    return;
  }
  double from = house.world->time().unscaledTime + kFrame;
  engine::inputOf(*house.world)
      ->addSource(std::make_unique<engine::ScriptInput>(
          engine::ScriptInput::parse(walkingScript(joystick->defaultRect, from, kFrames * kFrame + 1), "walk")));
  engine::vec3 last = player.transform().position();
  double walked = 0;

  for (auto _ : state) {
    house.world->frame(kFrame);
    engine::vec3 now = player.transform().position();  // a few ns: proof the player is walking
    walked += glm::length(now - last);
    last = now;
  }

  state.SetItemsProcessed(state.iterations());
  state.counters["walked_m"] = walked;
  state.counters["objects"] = double(house.world->scene().liveObjectCount());
  state.counters["errors"] = double(house.world->errorCount());
}
BENCHMARK(BM_HouseFrame)->Unit(benchmark::kMicrosecond)->Iterations(kFrames);

// The same frame with her chasing him: he stands in the hall, she runs at him through the stair
// hall's open doorway. Whenever she is about to catch him she is put back at the far end of the
// stair hall (in sight of him), so the chase never ends in a capture.
void BM_HouseFrameChased(benchmark::State& state) {
  engine::log::setMinimumLevel(engine::log::Level::Warning);
  House house;
  engine::Object& player = house.at("Player");
  engine::Object& morga = house.at("MorgaParent");
  auto* ai = morga.getComponent<game::EnemyAIMorga>();
  for (int i = 0; i < 60 * 40 && !(ai && ai->enabled()); ++i) house.world->frame(kFrame);
  house.world->runFrames(2, kFrame);
  auto* agent = morga.getComponent<engine::NavMeshAgent>();
  if (!player.activeInHierarchy() || !ai || !ai->enabled() || !agent) {
    state.SkipWithError("the first morning did not hand over");
    return;
  }
  const engine::vec3 him{15.0f, 1.38f, 3.0f};
  const engine::vec3 farEnd{15.0f, 0.0f, 17.0f};
  player.transform().setPosition(him);
  auto restart = [&] {
    agent->warp(farEnd);
    morga.transform().setRotation(engine::quatFromEuler({0, 180, 0}));
  };
  restart();
  int chasing = 0, restarts = 0;
  for (auto _ : state) {
    house.world->frame(kFrame);
    if (ai->morgaIsFollow) ++chasing;
    if (glm::distance(morga.transform().position(), player.transform().position()) < 5.0f) {
      restart();
      ++restarts;
    }
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["chasing_frames"] = chasing;
  state.counters["restarts"] = restarts;
  state.counters["caught"] = ai->playerGetCaught ? 1 : 0;
  state.counters["errors"] = double(house.world->errorCount());
}
BENCHMARK(BM_HouseFrameChased)->Unit(benchmark::kMicrosecond)->Iterations(kFrames);

// Her decision step and her sight test for one step on the house, patrolling after the first
// morning with the player up in the attic, out of her sight. Her logic and her eye are stepped by hand between frames
// and timed alone: her agent's path planning runs in the frame, so the navigation query is not in
// the figure, while her probe rays, the sight ray and the marker lookups are. Read the median.
void BM_HouseDecisionStepAndSight(benchmark::State& state) {
  engine::log::setMinimumLevel(engine::log::Level::Warning);
  House house;
  engine::Object& morga = house.at("MorgaParent");
  auto* ai = morga.getComponent<game::EnemyAIMorga>();
  auto* eye = house.at("MorgaParent/MorgaEye").getComponent<game::EnemyEye>();
  for (int i = 0; i < 60 * 40 && !(ai && ai->enabled()); ++i) house.world->frame(kFrame);
  if (!ai || !ai->enabled() || !eye) {
    state.SkipWithError("the first morning did not hand over");
    return;
  }
  house.world->runFrames(2, kFrame);  // her start: her waypoints and her first target
  ai->setEnabled(false);
  eye->setEnabled(false);
  house.at("Player").transform().setPosition({25.0f, 7.2f + 1.38f, 10.0f});
  constexpr float kStep = 0.02f;  // one physics step a frame, as her timers count
  int arrivals = 0, seen = 0;
  for (auto _ : state) {
    const bool waiting = ai->waypointStop;
    house.world->frame(kStep);
    const auto start = std::chrono::steady_clock::now();
    ai->fixedUpdate();
    eye->update();
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    arrivals += !waiting && ai->waypointStop;
    seen += ai->seePlayer;
  }
  state.counters["arrivals"] = arrivals;
  state.counters["steps_seeing_him"] = seen;
  if (arrivals == 0) state.SkipWithError("she never reached a waypoint: the figure is of a pursuer standing still");
  state.counters["errors"] = double(house.world->errorCount());
}
// 20000 steps: 400 s of her patrol.
BENCHMARK(BM_HouseDecisionStepAndSight)->UseManualTime()->Iterations(20000)->Unit(benchmark::kMicrosecond);

// Her path query across the house: from the upstairs bedroom to the far end of the yard, down
// the stairs, through the utility room and the back door.
void BM_HousePathQuery(benchmark::State& state) {
  engine::log::setMinimumLevel(engine::log::Level::Warning);
  House house;
  house.world->runFrames(2, kFrame);
  auto* nav = house.world->system<engine::NavigationSystem>();
  const engine::vec3 from = house.at("Waypoints/Nav9").transform().position();
  const engine::vec3 to = house.at("Waypoints/Nav16").transform().position();
  std::size_t corners = 0;
  bool complete = true;
  for (auto _ : state) {
    engine::NavPath path = nav->calculatePath(from, to);
    benchmark::DoNotOptimize(path);
    corners = path.corners.size();
    complete = complete && path.status == engine::NavPathStatus::Complete;
  }
  state.counters["corners"] = double(corners);
  if (!complete) state.SkipWithError("no complete path across the house");
}
BENCHMARK(BM_HousePathQuery)->Unit(benchmark::kMicrosecond);

}  // namespace
