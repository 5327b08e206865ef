#pragma once
// A drop-down list. A click opens the list of options under it (over it near the bottom of the
// screen); a click on an entry chooses it and closes the list, a touch anywhere else just closes
// it. The value is the chosen entry's position. Its change handlers (scene targets, then
// listeners) run whenever the value changes, from the list or from code, and not when it is set
// to the value it already has. Values are clamped to the entries.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/method_target.h"
#include "engine/ui/selectable.h"

namespace engine {

class Dropdown final : public Selectable {
  COMPONENT_TYPE(Dropdown)

 public:
  using Listener = std::function<void(int)>;

  std::vector<std::string> options;
  std::vector<MethodTarget> onValueChangedTargets;
  int fontSize = 14;  // canvas units
  Color textColor{0.1f, 0.1f, 0.1f, 1.0f};
  Color backgroundColor{0.9f, 0.9f, 0.9f, 1.0f};
  Color highlightColor{0.7f, 0.8f, 1.0f, 1.0f};

  int value() const { return value_; }
  void setValue(int v);
  void setValueWithoutNotify(int v);
  void addValueChangedListener(Listener l) { listeners_.push_back(std::move(l)); }
  const std::string& caption() const;  // the chosen entry's text ("" with none)

  bool expanded() const { return expanded_; }
  void show() { expanded_ = !options.empty(); }
  void hide() { expanded_ = false; }
  // The open list's entries on screen (pixels); -1 when no entry is under the point.
  Rect itemRect(int index) const;
  int itemAt(vec2 point) const;

  void fields(Fields& f) override;
  void awake() override { setValueWithoutNotify(value_); }
  void onDisable() override;

 protected:
  void onClick(const PointerEvent&) override { expanded_ ? hide() : show(); }

 private:
  int clamp(int v) const;

  int value_ = 0;
  bool expanded_ = false;
  std::vector<Listener> listeners_;
};

}  // namespace engine
