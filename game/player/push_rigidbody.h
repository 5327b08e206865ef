#pragma once
// Physics props and the player: the capsule shoves loose bodies it walks into, and a dropped
// prop pushes itself away from the player when it appears.
#include "engine/core/component.h"

namespace game {

// On the player.
class pushRigidbody final : public engine::Component {
  COMPONENT_TYPE(pushRigidbody)

 public:
  float pushPower = 2;

  void onControllerHit(const engine::ControllerHit& hit) override;
  void fields(engine::Fields& f) override;
};

// On pushable objects.
class adForceToBody final : public engine::Component {
  COMPONENT_TYPE(adForceToBody)

 public:
  static constexpr float kPushFactor = 500.0f;

  void start() override;
};

}  // namespace game
