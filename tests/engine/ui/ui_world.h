#pragma once
// A bare world with the input and widget systems and one pixel-scale canvas, plus helpers to
// place widgets at screen rectangles and to touch them.
#include <string>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine::testing {

struct UiWorld {
  static constexpr float kFrame = 1.0f / 60.0f;
  World world;
  InputSystem* input = world.addSystem<InputSystem>();
  UiSystem* ui = world.addSystem<UiSystem>();
  Object* canvasObject = world.scene().createObject("Canvas");
  Canvas* canvas = canvasObject->addComponent<Canvas>();

  void frame(int count = 1) { world.runFrames(count, kFrame); }

  // An object under `parent` (the canvas by default) laid out at `r` (pixels, bottom-left origin).
  Object* place(const std::string& name, Rect r, Object* parent = nullptr) {
    Object* o = world.scene().createObject(name, parent ? parent : canvasObject);
    auto* rt = o->addComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = vec2(0.0f);
    vec2 origin(0.0f);
    if (parent) {
      Rect p = parent->getComponent<RectTransform>()->screenRect();
      origin = {p.x, p.y};
    }
    rt->anchoredPosition = vec2(r.x, r.y) - origin;
    rt->sizeDelta = {r.width, r.height};
    return o;
  }
  template <class W>
  W* widget(const std::string& name, Rect r, Object* parent = nullptr) {
    return place(name, r, parent)->addComponent<W>();
  }

  // A finger that lands in one frame and lifts in a later one.
  void tap(vec2 at, int finger = 0) {
    input->fingerDown(finger, at);
    frame();
    input->fingerUp(finger, at);
    frame();
  }
};

}  // namespace engine::testing
