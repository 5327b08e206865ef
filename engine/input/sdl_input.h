#pragma once
// Live input from SDL (the desktop program). Feed it every event of the program's event loop;
// the world polls it at the start of each frame.
// - Touch-screen fingers are touches (SDL's normalized positions turned into pixels, y up).
// - The left mouse button is one finger (id 0) while no real finger is down.
// - Keys are reported by SDL's name (see key_bindings.h for what they do).
// - The right mouse button held drags the look pad.
// - Losing the window focus lifts every key and finger.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/finger_event.h"
#include "engine/input/input_source.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class SdlInput final : public InputSource {
 public:
  explicit SdlInput(SDL_Window* window);

  void handleEvent(const SDL_Event& event);
  void poll(World& world, InputSystem& input) override;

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

  SDL_Window* window_;
  std::map<std::int64_t, int> fingers_;  // SDL finger id -> touch id
  std::optional<int> mouseFinger_;
  std::vector<FingerEvent> fingerEvents_;
  std::vector<KeyChange> keyChanges_;
  std::optional<vec2> mousePosition_;
  bool lookDragHeld_ = false;
  vec2 lookDrag_{0.0f};
  bool lostFocus_ = false;
};

}  // namespace engine
