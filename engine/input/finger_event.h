#pragma once
// What an input source reports about a finger between two frames. The input system turns a
// frame's worth of these into touches with phases.
#include <optional>

#include "engine/core/math.h"

namespace engine {

struct FingerEvent {
  enum class Kind { Down, Move, Up, Cancel };
  Kind kind = Kind::Down;
  int fingerId = 0;
  vec2 position{0.0f};        // pixels, bottom-left origin (ignored by Cancel)
  std::optional<vec2> delta;  // Move/Up: the movement to report, when it is not the change of position
  int tapCount = 0;           // Down: 0 lets the input system count taps; >0 states it

  static FingerEvent down(int id, vec2 p, int taps = 0) { return {Kind::Down, id, p, std::nullopt, taps}; }
  static FingerEvent move(int id, vec2 p) { return {Kind::Move, id, p, std::nullopt, 0}; }
  static FingerEvent up(int id, vec2 p) { return {Kind::Up, id, p, std::nullopt, 0}; }
  static FingerEvent cancel(int id) { return {Kind::Cancel, id, vec2(0.0f), std::nullopt, 0}; }
};

}  // namespace engine
