#pragma once
// The keyboard's way to press an on-screen button: the key of `action` counts only while the
// button is shown, as a finger could only tap it then.
#include <string_view>

#include "engine/core/component.h"
#include "engine/input/input_system.h"
#include "engine/ui/button.h"

namespace game {

inline bool actionPressedWhileShown(const engine::Component& by, const engine::Button& button,
                                    std::string_view action) {
  if (action.empty() || !button.object().activeInHierarchy()) return false;
  const engine::InputSystem* input = engine::inputOf(by.world());
  return input && input->keyPressed(action);
}

}  // namespace game
