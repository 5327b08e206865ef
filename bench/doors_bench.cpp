// One frame of the player's door control on the house: its ray from the camera's door ray, the
// row of the tag it hits (the kitchen's closed inner door in front of him) and the button shown.
// Run with repetitions; the median is the figure (well under 5 µs is the aim).

#include <benchmark/benchmark.h>

#include "bench/support/game_world.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/doors/door_control_rows.h"
#include "game/doors/open_doors.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

using bench_support::House;

void BM_OpenDoorsFrame(benchmark::State& state) {
  engine::log::setMinimumLevel(engine::log::Level::Warning);
  House house;
  engine::Object& player = house.at("Player");
  house.playUntilControl();  // the opening hands over control about 22 s in
  // In the hall, facing the kitchen door.
  player.transform().setPositionAndRotation({18.3f, 1.43f, 5.0f}, engine::quatFromEuler({0, 90, 0}));
  house.world->runFrames(20, kFrame);
  auto* control = house.at("Player/CameraShakeAnim/Main Camera/DoorRay").getComponent<game::openDoors>();
  if (!control || !control->lastRow() || control->lastRow()->tag != "innerdoorClosed") {
    state.SkipWithError("the door ray does not see the kitchen door");
    return;
  }
  for (auto _ : state) {
    control->controlFrame(kFrame);
    benchmark::DoNotOptimize(control->lastRow());
  }
}
BENCHMARK(BM_OpenDoorsFrame)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
