#pragma once
#include "engine/core/component.h"

namespace game {

// The broken car door, once the door control has let it drop: gone after its timer.
class destroyCarDoor final : public engine::Component {
  COMPONENT_TYPE(destroyCarDoor)

 public:
  float brokenCardoorTimer = 20;
  bool destroyBrokenCardorr = false;

  void update() override;
  void fields(engine::Fields& f) override;
};

}  // namespace game
