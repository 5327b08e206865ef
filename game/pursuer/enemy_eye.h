#pragma once
// The pursuer's sight: every frame a line from her eye to the player, tested against the eye
// camera's view and a range that shrinks when the player crouches or hides. It writes only her
// seePlayer; out of range changes nothing, so a player once seen stays seen until the line is
// blocked or he leaves her view.
#include <cstdint>

#include "engine/core/component.h"

namespace engine {
class Camera;
}

namespace game {

class EnemyEye final : public engine::Component {
  COMPONENT_TYPE(EnemyEye)

 public:
  static constexpr int kIgnoredLayer = 10;

  // The layers the line ignores at construction; inverted at creation into the layers it tests.
  int layerMask = 1 << kIgnoredLayer;
  float seeRange = 200;  // squared sight range, recomputed every frame
  engine::Ref<engine::Object> myTransform;
  engine::Ref<engine::Object> target;
  engine::Ref<engine::Object> morga;
  engine::Ref<engine::Object> playerCrouch;  // the crouch button, carrying playerCrawl

  // Squared range by posture and difficulty ("DiffData").
  static float rangeFor(bool crouching, bool hiding, int difficulty);

  void awake() override;
  void start() override;
  void update() override;
  void fields(engine::Fields& f) override;

 private:
  bool playerCrouching() const;
  engine::Ref<engine::Camera> cam_;  // on the eye itself: its view is her field of vision
};

}  // namespace game
