#pragma once
// The crouch button: each click toggles him between standing and crouching. Crouched, his capsule
// is short enough for the crawl hole and the duct, his head is lowered and he creeps at 1 / 1 / 1;
// standing restores 5 / 4 / 5 whatever the speeds were before. standUp() forces standing (captures,
// falls, her strike). Standing up does not look for room overhead: the capsule simply grows.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class playerCrawl final : public engine::Component {
  COMPONENT_TYPE(playerCrawl)

 public:
  struct Posture {
    float capsuleHeight;
    engine::vec3 head;
    float forward, backward, sidestep;
  };
  static constexpr Posture kStanding{2.76f, {0.0f, 0.786f, 0.0f}, 5, 4, 5};
  static constexpr Posture kCrouching{1.8f, {0.0f, 0.016f, 0.0f}, 1, 1, 1};

  bool PlayerHukarSig = false;
  engine::Ref<engine::Object> player;       // the character controller and FPSControllerNEW
  engine::Ref<engine::Object> playerHead;   // lowered while crouching
  engine::Ref<engine::Object> soundHolder;  // soundEffects
  // The button's two faces, as glyph names.
  std::string standTexture = "crouch", crouchTexture = "stand";
  engine::Ref<engine::Image> button;
  engine::Ref<engine::Button> btn1;

  void start() override;
  void TaskOnClick();
  void standUp();
  void fields(engine::Fields& f) override;

 private:
  void crouch();
  void take(const Posture& posture);
  void showFace();
};

}  // namespace game
