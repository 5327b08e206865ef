#pragma once
// A push button. A finger that lands on it and lifts over it again clicks it, as on a phone; one
// that slides off first does not. Press and release are reported to hold buttons as pointer
// down / pointer up (up also when the finger slides off or is lost). Each event calls the
// scene-bound targets first, then the listeners code added, in the order they were added.
// A button may name a key (or a key action, "hand"): that key is a finger on the button's
// centre, landing when the key goes down and lifting when it comes up (see key_presses.h).
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/method_target.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button final : public Selectable {
  COMPONENT_TYPE(Button)

 public:
  using Listener = std::function<void()>;

  std::vector<MethodTarget> onClickTargets;
  std::vector<MethodTarget> onPointerDownTargets;
  std::vector<MethodTarget> onPointerUpTargets;
  std::string key;  // empty: no key presses it

  void addClickListener(Listener l) { clickListeners_.push_back(std::move(l)); }
  void addPointerDownListener(Listener l) { downListeners_.push_back(std::move(l)); }
  void addPointerUpListener(Listener l) { upListeners_.push_back(std::move(l)); }
  void removeAllListeners();

  // Clicks it from code (what a finger's click does).
  void click();

  void fields(Fields& f) override;

 protected:
  void onPointerDown(const PointerEvent&) override;
  void onPointerUp(const PointerEvent&) override;
  void onClick(const PointerEvent&) override { click(); }

 private:
  void fire(const std::vector<MethodTarget>& targets, const std::vector<Listener>& listeners, const char* event);

  std::vector<Listener> clickListeners_, downListeners_, upListeners_;
};

}  // namespace engine
