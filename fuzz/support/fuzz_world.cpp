/*
 * Builds the content folder once per process and runs one scene per call through a complete,
 * short-lived world. A harness puts its scene under contentFolder() first, then passes that folder
 * and the scene's name to loadAndStep().
 */
#include "fuzz/support/fuzz_world.h"

#include "engine/core/world.h"
#include "engine/io/scene_manager.h"
#include "engine/io/settings_store.h"
#include "engine/runtime/runtime.h"
#include "fuzz/support/fuzz_temp.h"
#include "game/game_runtime.h"

#ifndef LH_FUZZ_CONTENT_DIR
#error "LH_FUZZ_CONTENT_DIR names the committed fuzz/content folder"
#endif

namespace fuzzing {

namespace {

std::filesystem::path makeContentFolder(const char* harness) {
  std::filesystem::path root = scratchFolder(harness) / "content";
  // This also creates root, which the copy below needs to exist.
  std::filesystem::create_directories(root / "scenes");
  std::filesystem::copy(std::filesystem::path(LH_FUZZ_CONTENT_DIR) / "prefabs", root / "prefabs",
                        std::filesystem::copy_options::recursive);
  return root;
}

}  // namespace

const std::filesystem::path& contentFolder(const char* harness) {
  static const std::filesystem::path root = makeContentFolder(harness);
  return root;
}

void loadAndStep(const std::filesystem::path& contentDir, const std::string& name) {
  // A fresh world each time: inputs must not see what an earlier one left (persistent objects).
  auto settings = engine::SettingsStore::openInMemory();
  // Declared after settings, so it is destroyed first and the raw settings pointer it was given
  // outlives it.
  engine::World world(1);
  engine::EngineOptions options;
  options.contentDir = contentDir;
  options.headless = true;
  options.settings = settings.get();
  engine::installEngine(world, options);
  // Both installs come before the load, which needs the component types registered.
  game::installGame(world);
  world.system<engine::SceneManager>()->loadNow(world, name);
  world.frame(1.0f / 60.0f);
}

}  // namespace fuzzing
