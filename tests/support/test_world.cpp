/*
 * Builds a headless world over an in-memory settings store and advances it by whole frames of
 * kFrame seconds. The engine is installed before the game. Touch and key helpers only hand events
 * to the input system, so the test runs frames itself afterwards, while tap runs its own two. The
 * button helpers put their widgets on one shared canvas.
 */
#include "tests/support/test_world.h"

#include <cmath>

#include "engine/core/scene.h"
#include "engine/input/input_system.h"
#include "engine/io/scene_manager.h"
#include "engine/io/settings_store.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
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

// The engine was given a bare pointer to settings_, so the world is destroyed while the store
// still exists.
TestWorld::~TestWorld() { world_.reset(); }

// Rounds to the nearest frame: 0.5 s over the float kFrame comes to just under 30, which
// truncation would cut to 29. Less than half a frame runs none.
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
  // The press gets a frame of its own before the release is queued.
  frames(1);
  input().fingerUp(finger, *point);
  frames(1);
}

void TestWorld::key(const std::string& name, bool down) { input().queueKey(name, down); }

engine::Button* TestWorld::screenButton(const std::string& name, engine::Rect r, const std::string& key) {
  return putOnScreen(*create(name), r, key);
}

engine::Button* TestWorld::putOnScreen(engine::Object& object, engine::Rect r, const std::string& key) {
  engine::Object* canvas = scene().findPath("TestCanvas");
  if (!canvas) {
    canvas = create("TestCanvas");
    canvas->addComponent<engine::Canvas>();
  }
  engine::Object* o = &object;
  o->setParent(canvas, false);
  auto* rt = o->addComponent<engine::RectTransform>();
  // With anchors and pivot all at zero, r.x and r.y place the button's bottom-left corner,
  // measured from the canvas's own.
  rt->anchorMin = rt->anchorMax = rt->pivot = engine::vec2(0.0f);
  rt->anchoredPosition = {r.x, r.y};
  rt->sizeDelta = {r.width, r.height};
  o->addComponent<engine::Image>();
  auto* button = o->addComponent<engine::Button>();
  button->key = key;
  return button;
}

}  // namespace testing_support
