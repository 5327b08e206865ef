#pragma once
// The widgets on screen this frame, in drawing order: canvases by sorting order (then creation
// order), and within a canvas parents before children, earlier siblings before later ones. Hit
// tests walk the same list from the top.
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Selectable;
class Widget;
class World;

struct PlacedWidget {
  Widget* widget;
  Rect rect;    // pixels, bottom-left origin
  float scale;  // pixels per canvas unit
};

std::vector<PlacedWidget> placeWidgets(World& world);

struct WidgetHit {
  Widget* widget = nullptr;          // the topmost widget catching the point
  Selectable* selectable = nullptr;  // what handles it: that widget or its nearest selectable ancestor
};
WidgetHit hitTest(const std::vector<PlacedWidget>& placed, vec2 point);

}  // namespace engine
