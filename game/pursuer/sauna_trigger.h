#pragma once
// The sauna room's zone: while he is inside she cannot see him (he counts as hidden), and while
// she is inside the sauna's heat and door timers run on her (her own step counts them down).
// When she leaves with the bar still up she is out of it; the timers are wound back either way.
#include "engine/core/component.h"

namespace engine {
class Collider;
}

namespace game {

class BastuTrigger final : public engine::Component {
  COMPONENT_TYPE(BastuTrigger)

 public:
  static constexpr float kBastuTimer = 15;
  static constexpr float kBastuDoorTimer = 20;

  engine::Ref<engine::Object> morga;  // carries EnemyAIMorga

  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
  void fields(engine::Fields& f) override;
};

}  // namespace game
