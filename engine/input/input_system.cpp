/*
 * Turns what the sources queued into the frame's snapshot of keys and touches. beginFrame polls
 * the sources, folds key events into the held, pressed, released and lost sets, lets the
 * keyboard's synthetic fingers queue their events from those sets, and then advances the touch
 * tracker. That order lets a key that goes down this frame act on its finger in the same frame.
 * Look drag and zones persist between calls as inputs to the keyboard step.
 */
#include "engine/input/input_system.h"

#include <stdexcept>

#include "engine/core/component.h"
#include "engine/input/key_bindings.h"

namespace engine {

InputSystem::InputSystem() = default;
InputSystem::~InputSystem() = default;

const Touch& InputSystem::getTouch(int index) const {
  if (index < 0 || index >= touchCount())
    throw std::out_of_range("touch index " + std::to_string(index) + " out of range (" + std::to_string(touchCount()) +
                            " touches)");
  return touches()[static_cast<std::size_t>(index)];
}

// With "E" held, both "E" and "hand" match: the key's own name is looked up first, then each key's
// action is compared.
bool InputSystem::matches(const std::set<std::string, std::less<>>& keys, std::string_view name) {
  if (keys.count(name)) return true;
  for (const std::string& k : keys)
    if (actionForKey(k) == name) return true;
  return false;
}

bool InputSystem::keyHeld(std::string_view name) const { return matches(held_, name); }
bool InputSystem::keyPressed(std::string_view name) const { return matches(pressed_, name); }
bool InputSystem::keyReleased(std::string_view name) const { return matches(released_, name); }

// Key releases are only queued here, so held_ keeps its keys until the next applyKeyEvents, which
// also records them in lost_.
void InputSystem::releaseAll() {
  for (const std::string& k : held_) keyEvents_.push_back({k, false, true});
  tracker_.cancelAll();
  lookDragHeld_ = false;
  lookDrag_ = vec2(0.0f);
}

void InputSystem::setScreenSize(int width, int height) {
  // Checked before either field is written, so a rejected size leaves the old one in place.
  if (width <= 0 || height <= 0)
    throw std::invalid_argument("screen size must be positive, got " + std::to_string(width) + "x" +
                                std::to_string(height));
  screenWidth_ = width;
  screenHeight_ = height;
}

void InputSystem::setVirtualStick(Rect zone, const Component* owner) {
  // The last field records that an owner was given: an empty weak_ptr alone could not tell an
  // unowned zone from one whose owner is gone.
  stick_ = {zone, owner ? owner->weak_from_this() : std::weak_ptr<const Component>{}, owner != nullptr};
}

void InputSystem::setVirtualLookZone(Rect zone, const Component* owner) {
  look_ = {zone, owner ? owner->weak_from_this() : std::weak_ptr<const Component>{}, owner != nullptr};
}

std::optional<Rect> InputSystem::liveZone(const Zone& zone) {
  if (!zone.rect) return std::nullopt;
  if (zone.owned) {
    auto owner = zone.owner.lock();
    if (!owner || !owner->isActiveAndEnabled()) return std::nullopt;
  }
  return zone.rect;
}

std::optional<vec2> InputSystem::tapPoint(World& world, std::string_view objectPath) const {
  for (auto& s : world.systems())
    if (auto* locator = dynamic_cast<TapTargetLocator*>(s.get()))
      if (auto p = locator->tapPoint(world, objectPath)) return p;
  return std::nullopt;
}

bool InputSystem::takesTapAt(World& world, vec2 point) const {
  for (auto& s : world.systems())
    if (auto* locator = dynamic_cast<TapTargetLocator*>(s.get()); locator && locator->takesTapAt(world, point))
      return true;
  return false;
}

void InputSystem::applyKeyEvents() {
  pressed_.clear();
  released_.clear();
  lost_.clear();
  for (KeyEvent& e : keyEvents_) {
    if (e.down) {
      // A repeated down for a held key inserts nothing and so gives no second press. A down and up
      // in one batch leave the key in both pressed_ and released_, but not held.
      if (held_.insert(e.name).second) pressed_.insert(e.name);
    } else if (held_.erase(e.name)) {
      released_.insert(e.name);
      if (e.lost) lost_.insert(e.name);
    }
  }
  keyEvents_.clear();
}

void InputSystem::feedKeyboardFingers(float deltaTime) {
  auto isHeld = [this](std::string_view key) { return held_.count(key) > 0; };
  KeyboardFingers::Frame frame;
  frame.stickDirection = heldDirection(KeyRole::Stick, isHeld);
  frame.lookDirection = heldDirection(KeyRole::Look, isHeld);
  frame.jump = matches(pressed_, "jump");
  frame.lookDragHeld = lookDragHeld_;
  frame.lookDrag = lookDrag_;
  frame.deltaTime = deltaTime;
  frame.stickZone = virtualStick();
  frame.lookZone = virtualLookZone();
  // Movement adds up between frames, so it is cleared once copied; otherwise the same drag would
  // be reported again next frame.
  lookDrag_ = vec2(0.0f);
  std::vector<FingerEvent> events;
  keyboard_.update(frame, events);
  for (const FingerEvent& e : events) tracker_.queue(e);
}

void InputSystem::beginFrame(World& world) {
  for (auto& s : sources_) s->poll(world, *this);
  applyKeyEvents();
  // Unscaled time keeps the look speed and jump timing in real seconds when game time is scaled.
  feedKeyboardFingers(world.time().unscaledDeltaTime);
  tracker_.advance(world.time().unscaledTime);
}

void InputSystem::sceneUnloading(World&) {
  stick_ = {};
  look_ = {};
}

InputSystem* inputOf(World& world) { return world.system<InputSystem>(); }

vec2 screenSize(World& world) {
  if (InputSystem* input = inputOf(world)) return input->screenSize();
  return {float(InputSystem::kDefaultScreenWidth), float(InputSystem::kDefaultScreenHeight)};
}

}  // namespace engine
