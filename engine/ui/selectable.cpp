/*
 * Runs a widget's pointer handlers under the world's guard and counts the fingers on it. The count
 * moves before the handler is called, so pressed() already reflects the event inside it. Drags and
 * clicks are dropped while the widget takes no touches, but a release goes through regardless.
 */
#include "engine/ui/selectable.h"

#include "engine/core/fields.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"

namespace engine {

Image* Selectable::image() const { return getComponent<Image>(); }

void Selectable::selectableFields(Fields& f) { f("interactable", interactable_); }

// Handlers run guarded: a throwing click handler ends that handler only.
void Selectable::pointerDown(const PointerEvent& e) {
  ++pressCount_;
  world().guard(this, "pointer down", [&] { onPointerDown(e); });
}

void Selectable::pointerDrag(const PointerEvent& e) {
  if (!acceptsPointer()) return;
  world().guard(this, "pointer drag", [&] { onPointerDrag(e); });
}

void Selectable::pointerUp(const PointerEvent& e) {
  // onDisable may have zeroed the count with a finger still down; its later lift must not make it
  // negative.
  if (pressCount_ > 0) --pressCount_;
  world().guard(this, "pointer up", [&] { onPointerUp(e); });
}

void Selectable::pointerClick(const PointerEvent& e) {
  if (!acceptsPointer()) return;
  world().guard(this, "click", [&] { onClick(e); });
}

}  // namespace engine
