#include "tests/support/test_world.h"

#include <cmath>

#include "engine/input/input_system.h"
#include "engine/io/scene_manager.h"
#include "engine/io/settings_store.h"
#include "engine/runtime/runtime.h"
#include "game/game_runtime.h"

namespace testing_support {

TestWorld::TestWorld(std::uint64_t seed)
    : settings_(engine::SettingsStore::openInMemory()), world_(std::make_unique<engine::World>(seed)) {
  engine::EngineOptions options;
  options.headless = true;
  options.seed = seed;
  options.settings = settings_.get();
  engine::installEngine(*world_, options);
  game::installGame(*world_);
}

TestWorld::~TestWorld() { world_.reset(); }

void TestWorld::run(double seconds) { frames(static_cast<int>(std::llround(seconds / kFrame))); }

void TestWorld::loadScene(const std::string& name) { world_->system<engine::SceneManager>()->loadNow(*world_, name); }

}  // namespace testing_support

namespace testing_support {

engine::InputSystem& TestWorld::input() {
  auto* in = engine::inputOf(*world_);
  if (!in) throw std::logic_error("this world has no input system");
  return *in;
}

void TestWorld::touchDown(int finger, engine::vec2 at, int tapCount) { input().fingerDown(finger, at, tapCount); }
void TestWorld::touchMove(int finger, engine::vec2 to) { input().fingerMove(finger, to); }
void TestWorld::touchUp(int finger, engine::vec2 at) { input().fingerUp(finger, at); }

void TestWorld::tap(const std::string& objectPath) {
  auto point = input().tapPoint(*world_, objectPath);
  if (!point) throw std::runtime_error("no visible widget at '" + objectPath + "'");
  int finger = input().freeFingerId();
  input().fingerDown(finger, *point, 1);
  frames(1);
  input().fingerUp(finger, *point);
  frames(1);
}

void TestWorld::key(const std::string& name, bool down) { input().queueKey(name, down); }

}  // namespace testing_support
