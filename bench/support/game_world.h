#pragma once
// A headless world with the engine and the game installed, as the game runs it, on in-memory
// settings: what every benchmark of the game's own components starts from.
#include <memory>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/io/settings_store.h"

namespace bench_support {

struct GameWorld {
  std::unique_ptr<engine::SettingsStore> settings = engine::SettingsStore::openInMemory();
  std::unique_ptr<engine::World> world = std::make_unique<engine::World>(1);

  GameWorld();
  // Loads a scene of the shipped content now ("Scene" is the house).
  void load(const char* scene);
  // The object at `path`; a benchmark of a house that lacks it throws.
  engine::Object& at(const char* path) const;
};

// The house, loaded.
struct House : GameWorld {
  House() { load("Scene"); }
  // Plays the first morning until the player and his controls are switched on (about 22 s),
  // then two frames more, in which the stick lays itself out and the controller puts him at his
  // spawn. False when that never came.
  bool playUntilControl();
};

}  // namespace bench_support
