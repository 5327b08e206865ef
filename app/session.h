#pragma once
// What the windowed game and the headless runner share: a world with the engine and the game
// installed, settings, the first scene, the probe's --set and --watch, and the input script.
#include <functional>
#include <memory>
#include <string>

#include "app/app_options.h"
#include "app/bad_input.h"
#include "app/field_watch.h"
#include "engine/core/world.h"

namespace engine {
class SettingsStore;
}

namespace app {

class Session {
 public:
  struct Mode {
    bool headless = true;
    // What a script's screenshot line does; headless runs say they skip it.
    std::function<void(const std::string& file)> onScriptScreenshot;
  };

  // Throws BadInput for anything the user can fix (scene, probe path, script, settings file).
  Session(const AppOptions& options, Mode mode);
  ~Session();

  engine::World& world() { return *world_; }
  FieldWatch& watch() { return watch_; }
  const std::string& contentDir() const { return contentDir_; }
  // Runs one frame and polls the watches; a script error becomes BadInput.
  void frame(float realSeconds);

 private:
  std::unique_ptr<engine::SettingsStore> settings_;
  std::unique_ptr<engine::World> world_;
  FieldWatch watch_;
  std::string contentDir_;
};

}  // namespace app
