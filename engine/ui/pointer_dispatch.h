#pragma once
// Hands each frame's touches to the widgets: a finger's landing presses the selectable under it,
// its movement drags it, its lift releases it and, when it lifts over the same selectable,
// clicks it. Every finger is followed on its own. An open drop-down's list sits over
// everything; a landing outside it closes it and goes no further.
#include <map>
#include <memory>
#include <vector>

#include "engine/input/touch.h"
#include "engine/ui/widget_tree.h"

namespace engine {

class Component;
class Dropdown;

class PointerDispatch {
 public:
  void dispatch(World& world, const std::vector<Touch>& touches);
  void clear() { presses_.clear(); }

 private:
  struct Press {
    std::weak_ptr<Component> target;  // a Selectable; empty: the landing hit nothing to press
    vec2 pressPosition{0.0f};
    int dropdownItem = -1;  // the landing was on this entry of target's open list
  };
  void land(World& world, const Touch& t, std::vector<PlacedWidget>& placed, bool& placedValid);
  void lift(World& world, const Touch& t, std::vector<PlacedWidget>& placed, bool& placedValid);

  std::map<int, Press> presses_;
};

}  // namespace engine
