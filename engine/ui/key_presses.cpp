#include "engine/ui/key_presses.h"

#include <vector>

#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/ui/button.h"
#include "engine/ui/widget_tree.h"

namespace engine {

namespace {

// Far above any real or keyboard finger: the key's finger never meets a touch.
constexpr int kKeyFinger = 1000;

// The selectable a finger at `point` would press, as the widget dispatch finds it.
Selectable* underPoint(World& world, vec2 point) {
  Selectable* s = hitTest(placeWidgets(world), point).selectable;
  return s && s->acceptsPointer() ? s : nullptr;
}

}  // namespace

void KeyPresses::land(World& world, Button& button) {
  if (!button.visible()) return;
  Rect r = button.screenRect();
  vec2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  if (underPoint(world, centre) != &button) return;
  presses_.insert({button.key, Press{button.weak_from_this(), centre}});
  button.pointerDown({kKeyFinger, centre, centre});
}

void KeyPresses::lift(World& world, Press& press, bool lost) {
  auto target = std::dynamic_pointer_cast<Button>(press.button.lock());
  if (!target) return;
  PointerEvent e{kKeyFinger, press.at, press.at};
  target->pointerUp(e);
  if (lost || !target->isActiveAndEnabled()) return;
  // A click needs the finger to lift over the button it pressed.
  if (underPoint(world, press.at) == target.get()) target->pointerClick(e);
}

void KeyPresses::dispatch(World& world, const InputSystem& input) {
  if (!input.anyKeyChanged()) return;
  // Lifts first: a key released and pressed again in one frame clicks, then lands again.
  for (auto it = presses_.begin(); it != presses_.end();) {
    if (!input.keyReleased(it->first)) {
      ++it;
      continue;
    }
    Press press = it->second;
    const bool lost = input.keyLost(it->first);
    it = presses_.erase(it);
    lift(world, press, lost);
  }
  for (Button* button : world.scene().findComponents<Button>()) {
    if (button->key.empty() || !input.keyPressed(button->key)) continue;
    bool held = false;
    for (auto [it, end] = presses_.equal_range(button->key); it != end; ++it)
      held = held || it->second.button.lock().get() == button;
    if (!held) land(world, *button);
  }
  // A key that went down and came up again within this frame (a quick tap while frames are long)
  // is a whole press: what it just landed on lifts at once, so it clicks instead of sticking.
  for (auto it = presses_.begin(); it != presses_.end();) {
    if (!input.keyPressed(it->first) || !input.keyReleased(it->first) || input.keyHeld(it->first)) {
      ++it;
      continue;
    }
    Press press = it->second;
    it = presses_.erase(it);
    lift(world, press, false);
  }
}

}  // namespace engine
