#pragma once
// Live input from SDL (the desktop program). Feed it every event of the program's event loop;
// the world polls it at the start of each frame.
// - Touch-screen fingers are touches (SDL's normalized positions turned into pixels, y up).
// - The left mouse button is one finger (id 0) while no real finger is down.
// - Keys are reported by SDL's name (see key_bindings.h for what they do).
// - The right mouse button held drags the look pad.
// - Mouse look: a left click into the view (where no widget would take the finger, while a look
//   pad is on screen) captures the pointer (SDL's relative mode); from then on every mouse
//   movement drags the look pad, as the right button does, and the mouse makes no finger.
//   Escape or losing the focus frees the pointer; Escape still reaches the game as a key.
// - Losing the window focus lifts every key and finger.
// - Each event tells the input system which hands are in use (touch, or keyboard and mouse).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/finger_event.h"
#include "engine/input/input_source.h"
#include "engine/input/input_system.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class SdlInput final : public InputSource {
 public:
  explicit SdlInput(SDL_Window* window);

  void handleEvent(const SDL_Event& event);
  void poll(World& world, InputSystem& input) override;

  bool pointerCaptured() const { return captured_; }
  void setPointerCaptured(bool on);

 private:
  struct KeyChange {
    std::string name;
    bool down;
  };
  vec2 screenPixels() const;
  vec2 fromNormalized(float x, float y) const;
  vec2 pixelsPerPoint() const;
  vec2 fromWindow(int x, int y) const;
  int freeId() const;
  bool clickCaptures(vec2 p) const;
  void leftButton(bool down, vec2 p);

  SDL_Window* window_;
  std::map<std::int64_t, int> fingers_;  // SDL finger id -> touch id
  std::optional<int> mouseFinger_;
  std::vector<FingerEvent> fingerEvents_;
  std::vector<KeyChange> keyChanges_;
  std::optional<vec2> mousePosition_;
  bool lookDragHeld_ = false;
  vec2 lookDrag_{0.0f};
  bool lostFocus_ = false;
  bool captured_ = false;
  std::optional<InputSystem::Device> device_;
  // The world and input system of the last poll, to ask where a click lands.
  World* world_ = nullptr;
  InputSystem* input_ = nullptr;
};

}  // namespace engine
