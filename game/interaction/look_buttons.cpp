#include "game/interaction/look_buttons.h"

#include "engine/core/fields.h"
#include "engine/ui/button.h"
#include "game/common/scene_access.h"
#include "game/interaction/pick_up.h"

namespace game {

template <bool PickUp::*Latch>
void LatchButton<Latch>::start() {
  // The button outlives nothing it serves: a click after this component is gone does nothing.
  engine::Ref<engine::Component> self(this);
  btn1->addClickListener([self, this] {
    if (self) TaskOnClick();
  });
}

template <bool PickUp::*Latch>
void LatchButton<Latch>::TaskOnClick() {
  componentOn<PickUp>(handHolder).*Latch = true;
}

template <bool PickUp::*Latch>
void LatchButton<Latch>::fields(engine::Fields& f) {
  LH_FIELD(f, handHolder);
  LH_FIELD(f, btn1);
  LH_METHOD(f, TaskOnClick);
}

template class LatchButton<&PickUp::pickUp>;
template class LatchButton<&PickUp::dropObject>;
template class LatchButton<&PickUp::placeObject>;

}  // namespace game
