#pragma once
#include "engine/core/component.h"
#include "engine/core/fields.h"

namespace engine {

// Switches a target object on and off on a timer: flickering lamps, blinking hints. Counts the
// switches so a run can be followed from outside.
class TimedToggle final : public Component {
  COMPONENT_TYPE(TimedToggle)
 public:
  Ref<Object> target;
  float onSeconds = 1.0f;
  float offSeconds = 1.0f;
  int toggles = 0;

  void fields(Fields& f) override {
    f("target", target);
    f("onSeconds", onSeconds);
    f("offSeconds", offSeconds);
    f("toggles", toggles);
  }
  // Restarted on every enable: disabling stops the sequence.
  void onEnable() override { startSequence(run()); }

 private:
  Sequence run();
};

}  // namespace engine
