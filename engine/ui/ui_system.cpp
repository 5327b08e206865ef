/*
 * Ties the widgets to the world's frame: input goes to the two dispatchers, fades advance, and the
 * immediate-mode pass is opened and closed. The tap queries work from a fresh layout instead of
 * state kept between calls.
 */
#include "engine/ui/ui_system.h"

#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/widget.h"
#include "engine/ui/widget_tree.h"

namespace engine {

void UiSystem::beginFrame(World& world) {
  InputSystem* input = inputOf(world);
  if (!input) return;
  dispatch_.dispatch(world, input->touches());
  keys_.dispatch(world, *input);
}

void UiSystem::lateUpdate(World& world) {
  for (Image* image : world.scene().findComponents<Image>())
    if (image->fading()) image->advanceFade(world.time());
}

void UiSystem::beginGui(World& world) {
  InputSystem* input = inputOf(world);
  // With no input system the span stays empty, yet the pass still opens, so endGui has a pass to
  // end.
  std::span<const Touch> touches;
  if (input) touches = input->touches();
  gui_.beginPass(touches, screenSize(world));
}

void UiSystem::endGui(World&) { gui_.endPass(); }

void UiSystem::sceneUnloading(World&) {
  dispatch_.clear();
  keys_.clear();
}

bool UiSystem::takesTapAt(World& world, vec2 point) {
  // The hit points to components, not into the temporary list, so it outlives that list.
  Selectable* s = hitTest(placeWidgets(world), point).selectable;
  return s && s->acceptsPointer();
}

std::optional<vec2> UiSystem::tapPoint(World& world, std::string_view objectPath) {
  Object* o = world.scene().findPath(objectPath);
  if (!o || !o->activeInHierarchy()) return std::nullopt;
  bool shown = false;
  // One visible widget on the object is enough.
  for (Widget* w : o->getComponents<Widget>()) shown = shown || w->visible();
  if (!shown) return std::nullopt;
  auto placement = screenPlacementOf(*o);
  if (!placement) return std::nullopt;
  const Rect& r = placement->rect;
  return vec2(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
}

}  // namespace engine
