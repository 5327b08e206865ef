#include "tests/support/test_world.h"

#include <cmath>

#include "engine/io/scene_manager.h"
#include "engine/io/settings_store.h"
#include "engine/runtime/runtime.h"

namespace testing_support {

TestWorld::TestWorld(std::uint64_t seed)
    : settings_(engine::SettingsStore::openInMemory()), world_(std::make_unique<engine::World>(seed)) {
  engine::EngineOptions options;
  options.headless = true;
  options.seed = seed;
  options.settings = settings_.get();
  engine::installEngine(*world_, options);
}

TestWorld::~TestWorld() { world_.reset(); }

void TestWorld::run(double seconds) { frames(static_cast<int>(std::llround(seconds / kFrame))); }

void TestWorld::loadScene(const std::string& name) { world_->system<engine::SceneManager>()->loadNow(*world_, name); }

}  // namespace testing_support
