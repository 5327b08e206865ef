/*
 * Sets the bed view's resting yaw, then turns the view toward morga while lookAtMorga is set.
 * Until then update() returns early and the view is left alone.
 */
#include "game/player/bed_eyes.h"

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "game/common/scene_access.h"
#include "game/player/camera_follow_example.h"

namespace game {

void bedEyes::start() {
  transform().setLocalEulerAngles({0, restYaw, 0});
  playerStopscript = engine::Ref<CameraFollowExample>(&componentOn<CameraFollowExample>(playerStop));
}

void bedEyes::update() {
  if (!lookAtMorga) return;
  const engine::vec3 toHer = morga->transform().position() - transform().position();
  // The step is an angle for this frame: at speed 1.5 and a frame of 0.02 s it is 0.03 radians.
  const engine::vec3 look = engine::rotateTowards(transform().forward(), toHer, speed * time().deltaTime);
  transform().setRotation(engine::lookRotation(look));
  // Repeated at each update while she looks; this component does not enable the controller again.
  if (playerStopscript) playerStopscript->setEnabled(false);
}

void bedEyes::fields(engine::Fields& f) {
  LH_FIELD(f, lookAtMorga);
  LH_FIELD(f, morga);
  LH_FIELD(f, speed);
  LH_FIELD(f, restYaw);
  LH_FIELD(f, playerStop);
  LH_FOUND_AT_START(f, playerStopscript);
}

}  // namespace game
