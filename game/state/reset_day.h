#pragma once
// Closes the house's doors, drawers and cabinets for the new day by playing each one's closing
// clip. Tags are left to the door components, which settle them themselves.
#include <array>

#include "engine/core/component.h"

namespace engine {
class Animation;
}

namespace game {

class resetDay final : public engine::Component {
  COMPONENT_TYPE(resetDay)

 public:
  static constexpr std::size_t kDoors = 40;
  // door1..door10, loda1..loda12, kylDoor, kitchenDoor1..6, vitrinDoor1..4, door11..door17, in
  // that order.
  std::array<engine::Ref<engine::Animation>, kDoors> doors;

  void resetDays();

  void fields(engine::Fields& f) override;
};

}  // namespace game
