#pragma once
// The zone over the hole the breaking floor leaves: standing in it with the plank in hand shows a
// ghost plank and the place button; the look loop's next pass lays the plank when that button
// has been pressed. Entering without a plank, once the hole is open, gives a one-time hint.
#include "engine/core/component.h"
#include "engine/core/sequence.h"

namespace game {

class placePlanka final : public engine::Component {
  COMPONENT_TYPE(placePlanka)

 public:
  static constexpr float kHintDelay = 3.0f;
  static constexpr float kHintShown = 3.0f;

  engine::Ref<engine::Object> holdingPlanka;    // carries PickUp
  engine::Ref<engine::Object> highlightPlanka;  // the ghost plank over the hole
  bool holeOpen = false;                        // set when the floor breaks
  bool startText = false;                       // the hint has been given
  engine::Ref<engine::Object> PlaceButton;
  engine::Ref<engine::Object> text;

  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerStay(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
  engine::Sequence textTimer();
  void fields(engine::Fields& f) override;

 private:
  void highlightWhileHeld();
};

}  // namespace game
