#pragma once
// The hand, drop and place-plank buttons. A click only raises its latch on PickUp; the look
// loop's next pass acts on it.
#include "engine/core/component.h"

namespace engine {
class Button;
}

namespace game {

class PickUp;

// The shared behaviour: at start the button's click is routed to TaskOnClick, which sets the
// latch `Latch` of the PickUp on handHolder. Keys reach it through the button (its key field).
template <bool PickUp::*Latch>
class LatchButton : public engine::Component {
 public:
  engine::Ref<engine::Object> handHolder;  // the object carrying PickUp
  engine::Ref<engine::Button> btn1;

  void start() override;
  void TaskOnClick();
  void fields(engine::Fields& f) override;
};

}  // namespace game
