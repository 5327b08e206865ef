#pragma once
// The one way tests drive the engine: a headless world with every engine system installed, a
// fixed frame time, a seed, an in-memory settings store, and helpers to build small scenes.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/world.h"

namespace engine {
class Button;
class InputSystem;
class SettingsStore;
}  // namespace engine

namespace testing_support {

class TestWorld {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit TestWorld(std::uint64_t seed = 1);
  ~TestWorld();

  engine::World& world() { return *world_; }
  engine::Scene& scene() { return world_->scene(); }
  engine::Time& time() { return world_->time(); }
  engine::SettingsStore& settings() { return *settings_; }

  engine::Object* create(const std::string& name, engine::Object* parent = nullptr) {
    return scene().createObject(name, parent);
  }
  template <class T>
  T* add(const std::string& name, engine::Object* parent = nullptr) {
    return create(name, parent)->addComponent<T>();
  }

  void frames(int count = 1) { world_->runFrames(count, kFrame); }
  // Runs whole frames until `seconds` of real time have passed.
  void run(double seconds);
  // Loads content/scenes/NAME.json now; throws SceneFileError on a bad file.
  void loadScene(const std::string& name);

  // Input, applied at the start of the next frame. Positions in pixels, bottom-left origin.
  engine::InputSystem& input();
  void touchDown(int finger, engine::vec2 at, int tapCount = 0);
  void touchMove(int finger, engine::vec2 to);
  void touchUp(int finger, engine::vec2 at);
  // Presses and releases a finger on the widget at `objectPath` over two frames (a click);
  // throws when no visible widget is there.
  void tap(const std::string& objectPath);
  void key(const std::string& name, bool down);

  // A button on a screen canvas at `r` (pixels, bottom-left origin) that `key` presses, as the
  // house's buttons are: for tests of what a key or a finger on it does.
  engine::Button* screenButton(const std::string& name, engine::Rect r, const std::string& key = {});
  // The same made of an existing object, moved onto that canvas.
  engine::Button* putOnScreen(engine::Object& object, engine::Rect r, const std::string& key = {});

 private:
  std::unique_ptr<engine::SettingsStore> settings_;
  std::unique_ptr<engine::World> world_;
};

}  // namespace testing_support
