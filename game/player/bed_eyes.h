#pragma once
// The view from under a bed. While she looks under it, the view turns toward her at a fixed
// rate and the player's own look is taken from him, so he watches her find him.
#include "engine/core/component.h"

namespace game {

class CameraFollowExample;

class bedEyes final : public engine::Component {
  COMPONENT_TYPE(bedEyes)

 public:
  bool lookAtMorga = false;  // set by her when she looks under this bed
  engine::Ref<engine::Object> morga;
  float speed = 1.5f;                                 // radians per second
  float restYaw = -90;                                // the view's local yaw at creation
  engine::Ref<engine::Object> playerStop;             // the "BedCam" object he looks around with
  engine::Ref<CameraFollowExample> playerStopscript;  // its look controller

  void start() override;
  void update() override;
  void fields(engine::Fields& f) override;
};

}  // namespace game
