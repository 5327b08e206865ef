#pragma once
// A message that stays up for a few seconds: while `textTimerOnOff` its clock runs each frame, and
// past three seconds the clock stops and the message goes. Whoever shows the message starts it.
#include "engine/core/component.h"
#include "engine/core/fields.h"

namespace game {

class TimedText : public engine::Component {
 public:
  static constexpr float kSeconds = 3.0f;

  bool textTimerOnOff = false;
  float textTimer = 0;

  // Shows the message with its clock from 0.
  void startText();
  void update() override;

 protected:
  // The message this clock hides (a field of the derived component, by its own name).
  virtual engine::Ref<engine::Object>& message() = 0;
  void clockFields(engine::Fields& f);
};

}  // namespace game
