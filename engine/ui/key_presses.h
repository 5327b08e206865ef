#pragma once
// The keyboard's way onto the on-screen buttons: a button that names a key is pressed by that
// key exactly as by a finger on its centre. The key going down lands the finger, coming up lifts
// it, and the lift clicks only if the button is still the widget under that point; a button that
// is hidden, switched off, not interactable or covered by another widget takes nothing, as it
// would take no finger; a key let go because the window lost the focus releases it without a
// click, as a lost finger does. So every rule of a button holds for the keyboard too, and a button whose
// behaviour is not built yet does nothing for either.
#include <map>
#include <memory>
#include <string>

#include "engine/core/math.h"

namespace engine {

class Button;
class Component;
class InputSystem;
class World;

class KeyPresses {
 public:
  // Runs after the frame's touches went to the widgets, so a key and a finger act in one order.
  void dispatch(World& world, const InputSystem& input);
  void clear() { presses_.clear(); }

 private:
  struct Press {
    std::weak_ptr<Component> button;
    vec2 at{0.0f};
  };
  void land(World& world, Button& button);
  void lift(World& world, Press& press, bool lost);

  // The buttons held down, by the key that landed on them.
  std::multimap<std::string, Press, std::less<>> presses_;
};

}  // namespace engine
