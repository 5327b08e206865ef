#include "app/session.h"

#include <iostream>

#include "engine/core/log.h"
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

// Headless runs keep settings in memory unless a file is named, so a test never reads or changes
// the player's own. A named file that cannot be used, or is not a settings store, stops the run
// (exit 2) untouched. The windowed game uses the player's file, and plays on with settings in
// memory when that file cannot be used or is not ours, leaving it as it is.
std::unique_ptr<engine::SettingsStore> openSettings(const AppOptions& o, bool headless) {
  if (!o.settingsPath.empty()) {
    try {
      return engine::SettingsStore::open(o.settingsPath);
    } catch (const engine::SettingsError& e) {
      throw BadInput(e.what());
    }
  }
  if (headless) return engine::SettingsStore::openInMemory();
  try {
    return engine::SettingsStore::open(engine::defaultSettingsPath());
  } catch (const engine::SettingsError& e) {
    engine::log::warning("settings will not be kept: ", e.what());
    return engine::SettingsStore::openInMemory();
  }
}

template <class F>
void asBadInput(F&& f) {
  try {
    f();
  } catch (const engine::SceneFileError& e) {
    throw BadInput(e.what());
  } catch (const engine::ProbeError& e) {
    throw BadInput(e.what());
  } catch (const engine::ScriptError& e) {
    throw BadInput(e.what());
  }
}

}  // namespace

Session::Session(const AppOptions& o, Mode mode) : watch_(std::cout) {
  settings_ = openSettings(o, mode.headless);
  world_ = std::make_unique<engine::World>(o.seed);
  engine::EngineOptions eo;
  eo.contentDir = o.contentDir.empty() ? engine::defaultContentDir() : std::filesystem::path(o.contentDir);
  eo.headless = mode.headless;
  eo.seed = o.seed;
  eo.settings = settings_.get();
  contentDir_ = eo.contentDir.string();
  asBadInput([&] {
    engine::installEngine(*world_, eo);  // reads the content folder's build list
    game::installGame(*world_);
  });

  engine::World& world = *world_;
  // The same screen as a window of the asked size, so layouts and scripted touches agree.
  if (auto* input = engine::inputOf(world); input && mode.headless) input->setScreenSize(o.width, o.height);

  auto* scenes = world.system<engine::SceneManager>();
  std::string scene = o.scene.empty() ? scenes->firstScene() : o.scene;
  if (scene.empty()) throw BadInput("no scene given and the build list is empty");
  asBadInput([&] {
    scenes->loadNow(world, scene);
    for (auto& w : o.watches) watch_.add(world, engine::parseProbePath(w));
    for (auto& s : o.sets) engine::applyProbeAssignment(world, s);
    if (!o.script.empty()) {
      auto* input = engine::inputOf(world);
      if (!input) throw BadInput("this world has no input system for --script");
      auto* script = input->addSource(engine::ScriptInput::fromFile(o.script));
      script->onSet([&world](const std::string& path, const std::string& value) {
        engine::applyProbeAssignment(world, path + "=" + value);
      });
      script->onScreenshot(mode.onScriptScreenshot);
    }
  });
  watch_.poll(world);
}

Session::~Session() { world_.reset(); }

void Session::frame(float realSeconds) {
  asBadInput([&] { world_->frame(realSeconds); });
  watch_.poll(*world_);
}

}  // namespace app
