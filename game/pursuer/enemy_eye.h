#pragma once
// The pursuer's sight. For now it holds its range and references; the day cycle resets the
// range each morning. The per-frame sight test is not built yet.
#include "engine/core/component.h"

namespace game {

class EnemyEye final : public engine::Component {
  COMPONENT_TYPE(EnemyEye)

 public:
  int layerMask = 1024;
  float seeRange = 200;  // squared sight range
  engine::Ref<engine::Object> myTransform;
  engine::Ref<engine::Object> target;
  engine::Ref<engine::Object> morga;
  engine::Ref<engine::Object> playerCrouch;

  void fields(engine::Fields& f) override;
};

}  // namespace game
