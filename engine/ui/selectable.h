#pragma once
// Base of the widgets a finger works: Button, Toggle, Dropdown, Slider. The widget dispatch
// finds the selectable for a touch (the topmost widget catching it, or its nearest ancestor
// that is a selectable) and hands it the finger's press, drag, release and click.
#include "engine/ui/widget.h"

namespace engine {

class Image;

struct PointerEvent {
  int fingerId = 0;
  vec2 position{0.0f};       // pixels, bottom-left origin
  vec2 pressPosition{0.0f};  // where the finger landed
};

class Selectable : public Widget {
 public:
  bool interactable() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }
  // Visible and interactable: it takes touches.
  bool acceptsPointer() const { return interactable_ && visible(); }
  // A finger is down on it.
  bool pressed() const { return pressCount_ > 0; }
  // The picture on the same object (its background or knob), if any.
  Image* image() const;

  bool catchesPointer() const override { return true; }

  // Widget dispatch entry points.
  void pointerDown(const PointerEvent& e);
  void pointerDrag(const PointerEvent& e);
  void pointerUp(const PointerEvent& e);
  void pointerClick(const PointerEvent& e);

  void onDisable() override { pressCount_ = 0; }

 protected:
  void selectableFields(Fields& f);
  virtual void onPointerDown(const PointerEvent&) {}
  virtual void onPointerDrag(const PointerEvent&) {}
  virtual void onPointerUp(const PointerEvent&) {}
  virtual void onClick(const PointerEvent&) {}

 private:
  bool interactable_ = true;
  int pressCount_ = 0;
};

}  // namespace engine
