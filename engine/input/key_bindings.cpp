/*
 * Holds the table of desktop keys and answers lookups in both directions by scanning it from the
 * top. Both lookups skip Stick and Look rows by role, since those carry a direction and no action.
 * For example, "E" gives "hand" and "hand" gives "E", while "W" has no action and gives an empty
 * view.
 */
#include "engine/input/key_bindings.h"

#include <array>

namespace engine {

namespace {
constexpr std::array kBindings{
    KeyBinding{"E", KeyRole::Action, "hand"},        KeyBinding{"Q", KeyRole::Action, "drop"},
    KeyBinding{"F", KeyRole::Action, "door"},        KeyBinding{"C", KeyRole::Action, "crouch"},
    KeyBinding{"H", KeyRole::Action, "hide"},        KeyBinding{"Escape", KeyRole::Action, "options"},
    KeyBinding{"Delete", KeyRole::Action, "Delete"}, KeyBinding{"Space", KeyRole::Action, "jump"},
    KeyBinding{"Return", KeyRole::Action, "skip"},   KeyBinding{"R", KeyRole::Action, "fire"},
    KeyBinding{"W", KeyRole::Stick, {}, {0, 1}},     KeyBinding{"A", KeyRole::Stick, {}, {-1, 0}},
    KeyBinding{"S", KeyRole::Stick, {}, {0, -1}},    KeyBinding{"D", KeyRole::Stick, {}, {1, 0}},
    KeyBinding{"Up", KeyRole::Look, {}, {0, 1}},     KeyBinding{"Down", KeyRole::Look, {}, {0, -1}},
    KeyBinding{"Left", KeyRole::Look, {}, {-1, 0}},  KeyBinding{"Right", KeyRole::Look, {}, {1, 0}},
};
}  // namespace

std::span<const KeyBinding> keyBindings() { return kBindings; }

std::string_view actionForKey(std::string_view key) {
  for (const KeyBinding& b : kBindings)
    if (b.role == KeyRole::Action && b.key == key) return b.action;
  return {};
}

std::string_view keyForAction(std::string_view action) {
  for (const KeyBinding& b : kBindings)
    if (b.role == KeyRole::Action && b.action == action) return b.key;
  // This view refers to the caller's own characters, so it must not outlive them; a match refers
  // to the table's static text instead.
  return action;
}

}  // namespace engine
