/*
 * Collects SDL events between frames and hands them to the input system in one batch at the next
 * poll. handleEvent converts positions to pixels with y up, gives fingers and the mouse small
 * touch ids from one shared pool, and adds up look movement; poll passes everything on and empties
 * the queues. Pointer capture switches the mouse between acting as a finger and turning the view.
 * Deciding on a capture uses the world and input system remembered from the last poll, so both
 * must still be alive when later events arrive.
 */
#include "engine/input/sdl_input.h"

#include <set>

#include <SDL.h>

#include "engine/input/input_system.h"

namespace engine {

// The window may be null: sizes then fall back to the default screen, and one point counts as one
// pixel.
SdlInput::SdlInput(SDL_Window* window) : window_(window) {}

vec2 SdlInput::screenPixels() const {
  int w = InputSystem::kDefaultScreenWidth, h = InputSystem::kDefaultScreenHeight;
  if (window_) SDL_GetWindowSizeInPixels(window_, &w, &h);
  return {float(w), float(h)};
}

// On an 800 by 600 screen, (0.25, 0.25) becomes (200, 450), since SDL measures y from the top.
vec2 SdlInput::fromNormalized(float x, float y) const {
  vec2 size = screenPixels();
  return {x * size.x, (1.0f - y) * size.y};
}

vec2 SdlInput::pixelsPerPoint() const {
  // Mouse coordinates are in window points; the screen is measured in drawable pixels.
  if (!window_) return vec2(1.0f);
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  // A window reporting no size would make the division below fail.
  if (w <= 0 || h <= 0) return vec2(1.0f);
  return screenPixels() / vec2(float(w), float(h));
}

// With an 800 by 600 window drawn at 1600 by 1200 pixels the scale is 2, so the point (100, 50)
// becomes (200, 1100).
vec2 SdlInput::fromWindow(int x, int y) const {
  vec2 scale = pixelsPerPoint();
  return {float(x) * scale.x, screenPixels().y - float(y) * scale.y};
}

// Picks the smallest id not in use: with 0 and 2 taken it returns 1. Callers must ask before they
// store the new finger.
int SdlInput::freeId() const {
  std::set<int> used;
  for (auto& [sdlId, id] : fingers_) used.insert(id);
  if (mouseFinger_) used.insert(*mouseFinger_);
  int id = 0;
  while (used.count(id)) ++id;
  return id;
}

void SdlInput::setPointerCaptured(bool on) {
  if (on == captured_) return;
  captured_ = on;
  // Without a window (tests) there is no SDL to ask; the state is still kept.
  if (window_) SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE);
  // While captured, leftButton ignores the button's release, so a mouse finger left down here
  // would never lift. Cancel rather than up keeps it from counting as a tap.
  if (on && mouseFinger_) {
    fingerEvents_.push_back(FingerEvent::cancel(*mouseFinger_));
    mouseFinger_.reset();
  }
}

// A click captures the pointer only in a view one can look around in, and never where a finger
// would press a widget: buttons keep working with the mouse.
bool SdlInput::clickCaptures(vec2 p) const {
  // Before the first poll there is nothing to ask, so a click becomes a plain finger.
  if (!world_ || !input_ || !input_->virtualLookZone()) return false;
  return !input_->takesTapAt(*world_, p);
}

void SdlInput::leftButton(bool down, vec2 p) {
  if (captured_) return;
  // A press made while a real finger is down makes no mouse finger, and its release then finds
  // none to lift.
  if (down && !mouseFinger_ && fingers_.empty()) {
    if (clickCaptures(p)) {
      setPointerCaptured(true);
      return;
    }
    mouseFinger_ = freeId();
    fingerEvents_.push_back(FingerEvent::down(*mouseFinger_, p));
  } else if (!down && mouseFinger_) {
    fingerEvents_.push_back(FingerEvent::up(*mouseFinger_, p));
    mouseFinger_.reset();
  }
}

void SdlInput::handleEvent(const SDL_Event& ev) {
  switch (ev.type) {
    case SDL_FINGERDOWN: {
      device_ = InputSystem::Device::Touch;
      int id = freeId();
      fingers_[static_cast<std::int64_t>(ev.tfinger.fingerId)] = id;
      fingerEvents_.push_back(FingerEvent::down(id, fromNormalized(ev.tfinger.x, ev.tfinger.y)));
      break;
    }
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      auto it = fingers_.find(static_cast<std::int64_t>(ev.tfinger.fingerId));
      // Fingers forgotten when the focus was lost may still send events; those are dropped.
      if (it == fingers_.end()) break;
      vec2 p = fromNormalized(ev.tfinger.x, ev.tfinger.y);
      if (ev.type == SDL_FINGERMOTION) {
        fingerEvents_.push_back(FingerEvent::move(it->second, p));
      } else {
        fingerEvents_.push_back(FingerEvent::up(it->second, p));
        fingers_.erase(it);
      }
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (ev.button.which == SDL_TOUCH_MOUSEID) break;  // SDL's echo of a real finger
      device_ = InputSystem::Device::KeyboardMouse;
      vec2 p = fromWindow(ev.button.x, ev.button.y);
      if (!captured_) mousePosition_ = p;
      bool down = ev.type == SDL_MOUSEBUTTONDOWN;
      if (ev.button.button == SDL_BUTTON_RIGHT)
        lookDragHeld_ = down;
      else if (ev.button.button == SDL_BUTTON_LEFT)
        leftButton(down, p);
      break;
    }
    case SDL_MOUSEMOTION: {
      if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
      device_ = InputSystem::Device::KeyboardMouse;
      if (captured_) {
        // Relative mode: the pointer stays put, only its movement counts.
        vec2 scale = pixelsPerPoint();
        // SDL's yrel grows downward, hence the minus. Movements add up until poll takes the sum.
        lookDrag_ += vec2(float(ev.motion.xrel) * scale.x, -float(ev.motion.yrel) * scale.y);
        break;
      }
      vec2 p = fromWindow(ev.motion.x, ev.motion.y);
      mousePosition_ = p;
      if (mouseFinger_) fingerEvents_.push_back(FingerEvent::move(*mouseFinger_, p));
      if (lookDragHeld_) {
        vec2 scale = pixelsPerPoint();
        lookDrag_ += vec2(float(ev.motion.xrel) * scale.x, -float(ev.motion.yrel) * scale.y);
      }
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Auto-repeat is skipped, so a held key gives one down and one up.
      if (ev.key.repeat) break;
      device_ = InputSystem::Device::KeyboardMouse;
      if (ev.type == SDL_KEYDOWN && ev.key.keysym.sym == SDLK_ESCAPE) setPointerCaptured(false);
      const char* name = SDL_GetKeyName(ev.key.keysym.sym);
      // SDL returns an empty name for a key it cannot name. The text is copied because SDL may
      // reuse its buffer on a later call.
      if (name && *name) keyChanges_.push_back({name, ev.type == SDL_KEYDOWN});
      break;
    }
    case SDL_WINDOWEVENT:
      // Queued events are dropped along with the held state, since the release in the next poll
      // covers what the game has already seen.
      if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        lostFocus_ = true;
        fingerEvents_.clear();
        keyChanges_.clear();
        fingers_.clear();
        mouseFinger_.reset();
        lookDragHeld_ = false;
        setPointerCaptured(false);
      }
      break;
    default:
      break;
  }
}

void SdlInput::poll(World& world, InputSystem& input) {
  world_ = &world;
  input_ = &input;
  if (device_) input.noteDevice(*device_);
  device_.reset();
  vec2 size = screenPixels();
  input.setScreenSize(int(size.x), int(size.y));
  // The release comes before the queues are handed over, so that it does not wipe out input that
  // arrived after the focus was lost.
  if (lostFocus_) {
    input.releaseAll();
    lostFocus_ = false;
  }
  for (const FingerEvent& e : fingerEvents_) input.queueFinger(e);
  fingerEvents_.clear();
  for (KeyChange& k : keyChanges_) input.queueKey(std::move(k.name), k.down);
  keyChanges_.clear();
  // Unlike the queues, the position is kept and sent again each frame.
  if (mousePosition_) input.setMousePosition(*mousePosition_);
  input.setLookDrag(lookDragHeld_ || captured_);
  input.addLookDrag(lookDrag_);
  lookDrag_ = vec2(0.0f);
}

}  // namespace engine
