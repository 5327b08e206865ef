#pragma once
// The frame's input snapshot: touches, screen size, device tilt, keys, mouse. Sources (the input
// script, the SDL loop, tests) queue what happened; beginFrame polls them and works out the
// snapshot, before any widget dispatch, fixed step or update of the frame reads it.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/input/finger_event.h"
#include "engine/input/input_source.h"
#include "engine/input/keyboard_fingers.h"
#include "engine/input/touch.h"
#include "engine/input/touch_tracker.h"

namespace engine {

class Component;

// A system that knows where on screen the widget at an object path is (the widget layer), so an
// input script can tap it by name.
class TapTargetLocator {
 public:
  virtual ~TapTargetLocator() = default;
  // The screen point (pixels, bottom-left origin) a finger would tap, or nothing when the object
  // is missing, inactive or not a widget on a canvas.
  virtual std::optional<vec2> tapPoint(World& world, std::string_view objectPath) = 0;
  // Whether a finger landing at `point` would press something (a button, a slider).
  virtual bool takesTapAt(World& world, vec2 point) = 0;
};

class InputSystem final : public System {
 public:
  static constexpr int kDefaultScreenWidth = 1280;
  static constexpr int kDefaultScreenHeight = 720;

  InputSystem();
  ~InputSystem() override;

  // ---- this frame's snapshot ----------------------------------------------------------------
  const std::vector<Touch>& touches() const { return tracker_.touches(); }
  int touchCount() const { return static_cast<int>(tracker_.touches().size()); }
  const Touch& getTouch(int index) const;  // throws std::out_of_range
  const Touch* findTouch(int fingerId) const { return tracker_.find(fingerId); }

  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  vec2 screenSize() const { return {float(screenWidth_), float(screenHeight_)}; }
  // Device acceleration in g; a desktop reads level, (0, 0, -1).
  vec3 acceleration() const { return acceleration_; }
  vec2 mousePosition() const { return mousePosition_; }  // pixels, bottom-left origin

  // A key by its own name ("E") or by its action's name ("hand").
  bool keyHeld(std::string_view name) const;
  bool keyPressed(std::string_view name) const;   // went down this frame
  bool keyReleased(std::string_view name) const;  // came up this frame
  bool anyKeyChanged() const { return !pressed_.empty() || !released_.empty(); }
  // Came up this frame because the window lost the focus: like a lost finger, it clicks nothing.
  bool keyLost(std::string_view name) const { return matches(lost_, name); }

  // Which hands the player used last: the on-screen touch controls are for fingers, and a
  // player on keyboard and mouse does not need them drawn. Fingers of a touch screen (and
  // scripted touches) say Touch; keys, the mouse and the keyboard's own fingers say
  // KeyboardMouse. A new world starts on Touch, so the controls show until a key is used.
  enum class Device { Touch, KeyboardMouse };
  Device lastDevice() const { return lastDevice_; }
  void noteDevice(Device d) { lastDevice_ = d; }

  // ---- feeding it -----------------------------------------------------------------------------
  // Sources are polled in the order added, every frame.
  template <class S>
  S* addSource(std::unique_ptr<S> source) {
    S* raw = source.get();
    sources_.push_back(std::move(source));
    return raw;
  }
  template <class S>
  S* source() const {
    for (auto& s : sources_)
      if (auto* typed = dynamic_cast<S*>(s.get())) return typed;
    return nullptr;
  }

  void queueFinger(const FingerEvent& event) { tracker_.queue(event); }
  void fingerDown(int id, vec2 position, int tapCount = 0) { queueFinger(FingerEvent::down(id, position, tapCount)); }
  void fingerMove(int id, vec2 position) { queueFinger(FingerEvent::move(id, position)); }
  void fingerUp(int id, vec2 position) { queueFinger(FingerEvent::up(id, position)); }
  void fingerCancel(int id) { queueFinger(FingerEvent::cancel(id)); }
  // The smallest finger id not in use (for sources that make up fingers, like a scripted tap).
  int freeFingerId() const { return tracker_.freeFingerId(); }

  void queueKey(std::string name, bool down) { keyEvents_.push_back({std::move(name), down}); }
  // Drops every held key and finger at once (the window lost focus).
  void releaseAll();

  void setScreenSize(int width, int height);
  void setAcceleration(vec3 g) { acceleration_ = g; }
  void setMousePosition(vec2 p) { mousePosition_ = p; }
  // The right-mouse look drag: held state and movement since the last frame.
  void setLookDrag(bool held) { lookDragHeld_ = held; }
  void addLookDrag(vec2 pixels) { lookDrag_ += pixels; }

  // ---- keyboard play ----------------------------------------------------------------------------
  // The screen zones the keyboard's synthetic fingers use: the move joystick's and the look
  // pad's. With an owner, the zone counts only while that component is active and enabled, and
  // is forgotten once it is destroyed. Every zone is forgotten when a scene unloads.
  void setVirtualStick(Rect zone, const Component* owner = nullptr);
  void setVirtualLookZone(Rect zone, const Component* owner = nullptr);
  void clearVirtualStick() { stick_ = {}; }
  void clearVirtualLookZone() { look_ = {}; }
  std::optional<Rect> virtualStick() const { return liveZone(stick_); }
  std::optional<Rect> virtualLookZone() const { return liveZone(look_); }

  // Asks the world's widget layer where the widget at `objectPath` is.
  std::optional<vec2> tapPoint(World& world, std::string_view objectPath) const;
  // Asks the widget layer whether a finger at `point` would press a widget.
  bool takesTapAt(World& world, vec2 point) const;

  // ---- System ------------------------------------------------------------------------------------
  void beginFrame(World& world) override;
  void sceneUnloading(World& world) override;

 private:
  struct KeyEvent {
    std::string name;
    bool down;
    bool lost = false;  // let go by releaseAll, not by the player
  };
  struct Zone {
    std::optional<Rect> rect;
    std::weak_ptr<const Component> owner;
    bool owned = false;
  };
  static std::optional<Rect> liveZone(const Zone& zone);
  static bool matches(const std::set<std::string, std::less<>>& keys, std::string_view name);
  void applyKeyEvents();
  void feedKeyboardFingers(float deltaTime);

  std::vector<std::unique_ptr<InputSource>> sources_;
  TouchTracker tracker_;
  KeyboardFingers keyboard_;
  std::vector<KeyEvent> keyEvents_;
  std::set<std::string, std::less<>> held_, pressed_, released_, lost_;
  int screenWidth_ = kDefaultScreenWidth;
  int screenHeight_ = kDefaultScreenHeight;
  vec3 acceleration_{0.0f, 0.0f, -1.0f};
  vec2 mousePosition_{0.0f};
  bool lookDragHeld_ = false;
  vec2 lookDrag_{0.0f};
  Zone stick_, look_;
  Device lastDevice_ = Device::Touch;
};

// The world's input system, or nullptr.
InputSystem* inputOf(World& world);
// The screen size in pixels: the input system's, or the default size when there is none.
vec2 screenSize(World& world);

}  // namespace engine
