// One frame of the player's door control on the house: its ray from the camera's door ray, the
// row of the tag it hits (the kitchen's closed inner door in front of him) and the button shown.
// Run with repetitions; the median is the figure (well under 5 µs is the aim).
#include <memory>
#include <stdexcept>

#include <benchmark/benchmark.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/scene_manager.h"
#include "engine/io/settings_store.h"
#include "engine/runtime/runtime.h"
#include "game/doors/door_control_rows.h"
#include "game/doors/open_doors.h"
#include "game/game_runtime.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct House {
  std::unique_ptr<engine::SettingsStore> settings = engine::SettingsStore::openInMemory();
  std::unique_ptr<engine::World> world = std::make_unique<engine::World>(1);

  House() {
    engine::EngineOptions options;
    options.headless = true;
    options.contentDir = LH_CONTENT_DIR;
    options.settings = settings.get();
    engine::installEngine(*world, options);
    game::installGame(*world);
    world->system<engine::SceneManager>()->loadNow(*world, "Scene");
  }
  engine::Object& at(const char* path) {
    engine::Object* o = world->scene().findPath(path);
    if (!o) throw std::runtime_error(std::string("the house has no ") + path);
    return *o;
  }
};

void BM_OpenDoorsFrame(benchmark::State& state) {
  engine::log::setMinimumLevel(engine::log::Level::Warning);
  House house;
  engine::Object& player = house.at("Player");
  engine::Object& controls = house.at("Canvas/Controls/JoystickParent");
  // The opening hands over control about 22 s in.
  for (int i = 0; i < 60 * 40 && !(player.activeInHierarchy() && controls.activeInHierarchy()); ++i)
    house.world->frame(kFrame);
  house.world->runFrames(2, kFrame);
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
