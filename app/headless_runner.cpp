// The game without window or sound: fixed 1/60 s frames as fast as the CPU allows, for tests,
// benchmarks, bug reports and the autoplayer.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>

#include "app/app_options.h"
#include "app/field_watch.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/script_input.h"
#include "engine/io/config_paths.h"
#include "engine/io/field_probe.h"
#include "engine/io/scene_file.h"
#include "engine/io/scene_manager.h"
#include "engine/io/settings_store.h"
#include "engine/runtime/runtime.h"
#include "game/game_runtime.h"

namespace app {

namespace {
constexpr float kFrame = 1.0f / 60.0f;
}

int runHeadless(const AppOptions& options) {
  engine::log::setMinimumLevel(engine::log::Level::Warning);
  // Headless runs keep settings in memory unless a file is named, so a test never reads or
  // changes the player's own settings.
  std::unique_ptr<engine::SettingsStore> settings =
      options.settingsPath.empty() ? engine::SettingsStore::openInMemory()
                                   : engine::SettingsStore::open(options.settingsPath);

  engine::World world(options.seed);
  engine::EngineOptions eo;
  eo.contentDir = options.contentDir.empty() ? engine::defaultContentDir() : std::filesystem::path(options.contentDir);
  eo.headless = true;
  eo.seed = options.seed;
  eo.settings = settings.get();
  engine::installEngine(world, eo);
  game::installGame(world);

  // The same screen as a window of the asked size, so layouts and scripted touches agree.
  if (auto* input = engine::inputOf(world)) input->setScreenSize(options.width, options.height);

  auto* scenes = world.system<engine::SceneManager>();
  std::string scene = options.scene.empty() ? scenes->firstScene() : options.scene;
  if (scene.empty()) {
    std::cerr << "error: no scene given and the build list is empty\n";
    return kExitBadInput;
  }
  FieldWatch watch(std::cout);
  try {
    scenes->loadNow(world, scene);
    for (auto& w : options.watches) watch.add(world, engine::parseProbePath(w));
    for (auto& s : options.sets) engine::applyProbeAssignment(world, s);
    if (!options.script.empty()) {
      auto script = engine::ScriptInput::fromFile(options.script);
      script->onSet([&world](const std::string& path, const std::string& value) {
        engine::applyProbeAssignment(world, path + "=" + value);
      });
      // Without a window there is nothing to photograph; say so once per line and go on.
      script->onScreenshot([](const std::string& file) {
        std::cerr << "note: headless run skips the screenshot '" << file << "'\n";
      });
      engine::inputOf(world)->addSource(std::move(script));
    }
  } catch (const engine::ScriptError& e) {
    std::cerr << "error: " << e.what() << '\n';
    return kExitBadInput;
  } catch (const engine::SceneFileError& e) {
    std::cerr << "error: " << e.what() << '\n';
    return kExitBadInput;
  } catch (const engine::ProbeError& e) {
    std::cerr << "error: " << e.what() << '\n';
    return kExitBadInput;
  }

  const double seconds = options.seconds.value_or(10.0);
  const auto frames = static_cast<long long>(std::llround(seconds / kFrame));
  auto wallStart = std::chrono::steady_clock::now();
  watch.poll(world);
  try {
    for (long long i = 0; i < frames && !world.quitRequested(); ++i) {
      world.frame(kFrame);
      watch.poll(world);
    }
  } catch (const engine::ScriptError& e) {
    std::cerr << "error: " << e.what() << '\n';
    return kExitBadInput;
  }
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

  std::printf("summary: scene=%s frames=%lld game_time=%.3f wall_time=%.3f objects=%zu sequences=%zu errors=%llu seed=%llu\n",
              world.scene().name().c_str(), static_cast<long long>(world.time().frameCount), world.time().time, wall,
              world.scene().liveObjectCount(), world.sequences().runningCount(),
              static_cast<unsigned long long>(world.errorCount()), static_cast<unsigned long long>(options.seed));
  return kExitOk;
}

}  // namespace app
