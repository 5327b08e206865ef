// Loading the house: reading the scene file, building every object, baking the navigation mesh.
// The target is 300 ms (median); run with --benchmark_repetitions=5 for the median.
#include <memory>

#include <benchmark/benchmark.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/scene_manager.h"
#include "engine/io/settings_store.h"
#include "engine/nav/navigation_system.h"
#include "engine/runtime/runtime.h"
#include "game/game_runtime.h"

namespace {

void BM_LoadHouse(benchmark::State& state) {
  engine::log::setMinimumLevel(engine::log::Level::Warning);
  auto settings = engine::SettingsStore::openInMemory();
  engine::World world(1);
  engine::EngineOptions options;
  options.contentDir = LH_CONTENT_DIR;
  options.settings = settings.get();
  engine::installEngine(world, options);
  game::installGame(world);  // the house names the game's components
  auto* scenes = world.system<engine::SceneManager>();
  scenes->loadNow(world, "Scene");  // warm: prefabs read once, as in a run
  for (auto _ : state) {
    scenes->loadNow(world, "Scene");
    benchmark::DoNotOptimize(world.scene().liveObjectCount());
  }
  auto* nav = world.system<engine::NavigationSystem>();
  state.counters["objects"] = double(world.scene().liveObjectCount());
  state.counters["navmesh_ms"] = nav ? nav->buildStats().milliseconds : 0.0;
  state.counters["nav_polygons"] = nav ? double(nav->buildStats().polygons) : 0.0;
}
BENCHMARK(BM_LoadHouse)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
