#include "game/player/camera_follow_example.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/input/touch_pad.h"
#include "game/common/game_settings.h"
#include "game/common/scene_access.h"
#include "game/player/sensitivity.h"

namespace game {

namespace {
// Degrees per second per unit of pad movement, before the speeds.
constexpr float kTurnRate = 5.0f;

// The stored sensitivity as a multiplier of the scene's speeds: at the default 150 the look
// turns at exactly YawSpeed, at 300 twice as fast.
float sensitivityScale(const saveSensitivityData& holder) {
  return std::clamp(holder.sliderValue, kMinSensitivity, kMaxSensitivity) / kDefaultSensitivity;
}
}  // namespace

void CameraFollowExample::fields(engine::Fields& f) {
  LH_FIELD(f, RotateJoystick);
  LH_FIELD(f, YawSpeed);
  LH_FIELD(f, PitchSpeed);
  LH_FIELD(f, player);
  LH_FIELD(f, playerHead);
  LH_FIELD(f, rotationx);
  LH_FIELD(f, playerActive);
  LH_FIELD(f, senseHolder);
  LH_FOUND_AT_START(f, SensData);
}

void CameraFollowExample::start() {
  PitchSpeed = YawSpeed * 0.5f;
  SensData = &componentOn<saveSensitivityData>(senseHolder);
}

void CameraFollowExample::update() {
  PitchSpeed = playerActive->activeInHierarchy() ? YawSpeed * 0.5f : 0.0f;
  SensData = &componentOn<saveSensitivityData>(senseHolder);
  if (!RotateJoystick) return;

  float h = RotateJoystick->getAxis("Horizontal");
  float v = RotateJoystick->getAxis("Vertical");
  float dt = time().deltaTime;
  float sense = sensitivityScale(*SensData);

  rotationx += v * PitchSpeed * sense * kTurnRate * dt;
  player->transform().rotate(engine::kUp, h * YawSpeed * sense * kTurnRate * dt, engine::Space::World);
  rotationx = std::clamp(rotationx, -kPitchLimit, kPitchLimit);

  engine::Transform& head = playerHead->transform();
  head.setLocalEulerAngles({-rotationx, head.localEulerAngles().y, 0.0f});
}

}  // namespace game
