#pragma once
// Touch look: drags on the look pad turn the body (yaw) and tilt the head (pitch, within
// ±80 degrees). The stored look sensitivity scales both.
#include "engine/core/component.h"

namespace engine {
class TouchPad;
}

namespace game {

class saveSensitivityData;

class CameraFollowExample final : public engine::Component {
  COMPONENT_TYPE(CameraFollowExample)

 public:
  static constexpr float kPitchLimit = 80.0f;

  engine::Ref<engine::TouchPad> RotateJoystick;
  float YawSpeed = 10;
  float PitchSpeed = 10;
  engine::Ref<engine::Object> player;
  engine::Ref<engine::Object> playerHead;
  float rotationx = 0;
  engine::Ref<engine::Object> playerActive;
  engine::Ref<engine::Object> senseHolder;
  engine::Ref<saveSensitivityData> SensData;

  void start() override;
  void update() override;
  void fields(engine::Fields& f) override;
};

}  // namespace game
