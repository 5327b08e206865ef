// One whole headless frame of the house on the first morning, past the wake-up, with the player
// walking: a scripted finger goes round the joystick, so he walks a small loop in the hall. Items
// are frames; 0.087 ms a frame was the figure before components were indexed by class.
#include <cmath>
#include <memory>
#include <sstream>
#include <stdexcept>

#include <benchmark/benchmark.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/script_input.h"
#include "engine/io/scene_manager.h"
#include "engine/io/settings_store.h"
#include "engine/runtime/runtime.h"
#include "game/game_runtime.h"
#include "game/player/joystick.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFrames = 3600;  // one minute of game per repetition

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
  engine::Object& controls = house.at("Canvas/Controls/JoystickParent");
  // The opening hands over control about 22 s in.
  for (int i = 0; i < 60 * 40 && !(player.activeInHierarchy() && controls.activeInHierarchy()); ++i)
    house.world->frame(kFrame);
  house.world->runFrames(2, kFrame);  // the stick lays itself out on its first update
  auto* joystick = house.at("Canvas/Controls/JoystickParent/Joystick").getComponent<game::Joystick>();
  if (!player.activeInHierarchy() || !joystick || joystick->defaultRect.width <= 0) {
    state.SkipWithError("the player never got control");
    return;
  }
  double from = house.world->time().unscaledTime + kFrame;
  engine::inputOf(*house.world)->addSource(std::make_unique<engine::ScriptInput>(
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

}  // namespace
