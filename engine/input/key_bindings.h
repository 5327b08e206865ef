#pragma once
// The desktop keyboard as a second way to play: which key does what, in one table.
// Keys are named as SDL names them ("E", "Escape", "Up"); the input system reports a held key
// both by its own name and by its action's name, so game code asks for "hand", not "E".
#include <span>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

enum class KeyRole {
  Action,  // reported as a named key (the action name) for game code to bind
  Stick,   // pushes the move joystick in `direction`
  Look,    // drags the look pad in `direction`
};

struct KeyBinding {
  std::string_view key;
  KeyRole role;
  std::string_view action;  // Action keys only
  vec2 direction{0.0f};     // Stick and Look keys: screen direction, y up
};

std::span<const KeyBinding> keyBindings();

// The action bound to `key`, or empty.
std::string_view actionForKey(std::string_view key);
// The first key bound to `action`; a name that is no action is taken for a key and returned.
std::string_view keyForAction(std::string_view action);

// The sum of the directions of the held keys of one role, each axis clamped to -1..1.
template <class IsHeld>
vec2 heldDirection(KeyRole role, IsHeld&& isHeld) {
  vec2 d(0.0f);
  for (const KeyBinding& b : keyBindings())
    if (b.role == role && isHeld(b.key)) d += b.direction;
  return glm::clamp(d, vec2(-1.0f), vec2(1.0f));
}

}  // namespace engine
