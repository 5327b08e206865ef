/*
 * Installs the engine and then the game into a headless world, and steps that world frame by frame
 * until a loaded scene reaches the state a benchmark needs.
 */
#include "bench/support/game_world.h"

#include <stdexcept>
#include <string>

#include "engine/io/scene_manager.h"
#include "engine/runtime/runtime.h"
#include "game/game_runtime.h"

namespace bench_support {

GameWorld::GameWorld() {
  engine::EngineOptions options;
  options.headless = true;
  options.contentDir = LH_CONTENT_DIR;
  // Only a raw pointer is handed over; settings is declared before world, so it is destroyed after
  // it.
  options.settings = settings.get();
  engine::installEngine(*world, options);
  game::installGame(*world);
}

void GameWorld::load(const char* scene) { world->system<engine::SceneManager>()->loadNow(*world, scene); }

engine::Object& GameWorld::at(const char* path) const {
  engine::Object* o = world->scene().findPath(path);
  if (!o) throw std::runtime_error(std::string("the scene has no ") + path);
  return *o;
}

bool House::playUntilControl() {
  constexpr float kFrame = 1.0f / 60.0f;
  engine::Object& player = at("Player");
  engine::Object& controls = at("Canvas/Controls/JoystickParent");
  // Capped at 60 * 40 = 2400 frames, 40 s of game time, so a house that never switches both on
  // still ends the loop.
  for (int i = 0; i < 60 * 40 && !(player.activeInHierarchy() && controls.activeInHierarchy()); ++i)
    world->frame(kFrame);
  world->runFrames(2, kFrame);
  return player.activeInHierarchy() && controls.activeInHierarchy();
}

}  // namespace bench_support
