#pragma once
// An on/off switch. A click flips it when interactable. Its change handlers (scene targets, then
// listeners) run whenever the value changes, from a click or from code, and not when it is set
// to the value it already has. The checkmark image, if given, is shown exactly while it is on.
#include <functional>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/method_target.h"
#include "engine/ui/selectable.h"

namespace engine {

class Toggle final : public Selectable {
  COMPONENT_TYPE(Toggle)

 public:
  using Listener = std::function<void(bool)>;

  std::vector<MethodTarget> onValueChangedTargets;
  Ref<Image> graphic;  // the checkmark

  bool isOn() const { return isOn_; }
  void setIsOn(bool on);
  void setIsOnWithoutNotify(bool on);
  void addValueChangedListener(Listener l) { listeners_.push_back(std::move(l)); }

  void fields(Fields& f) override;
  void awake() override { showGraphic(); }
  void start() override { showGraphic(); }  // the checkmark reference may resolve after awake

 protected:
  void onClick(const PointerEvent&) override { setIsOn(!isOn_); }

 private:
  void showGraphic();

  bool isOn_ = true;
  std::vector<Listener> listeners_;
};

}  // namespace engine
