#pragma once
// The three hurt screens on the game controller: caught in a trap (or bitten by a rat), struck by
// the pursuer, bitten by the spider. Each flashes its cover, holds it 3 s, then fades it out.
#include "engine/core/component.h"
#include "engine/core/sequence.h"

namespace engine {
class Image;
}

namespace game {

class playerInBeartrap final : public engine::Component {
  COMPONENT_TYPE(playerInBeartrap)

 public:
  static constexpr float kHold = 3;
  static constexpr float kHitDelay = 0.8f;  // the strike lands before its cover shows
  static constexpr float kFade = 0.8f;
  static constexpr float kGone = 0.1f;

  engine::Ref<engine::Image> bloodScreen, bloodScreenHit, bloodScreenBiten;
  engine::Ref<engine::Object> bloodScreenTexture, bloodScreenHitTexture, bloodScreenBitenTexture;
  bool bloodON = false, bloodHitON = false, bloodBitenON = false;

  void playerStuck();
  void playerHit();
  void playerBiten();

  void start() override;
  void update() override;
  void fields(engine::Fields& f) override;

 private:
  struct Screen {
    engine::Ref<engine::Image> playerInBeartrap::*image;
    engine::Ref<engine::Object> playerInBeartrap::*texture;
    bool playerInBeartrap::*fading;
    float delay;
    float full;  // the cover's own alpha: a flat colour at alpha 1 would blind him for 3 s
  };
  void flash(Screen& screen);
  engine::Sequence show(Screen& screen);
  Screen screens_[3] = {
      {&playerInBeartrap::bloodScreen, &playerInBeartrap::bloodScreenTexture, &playerInBeartrap::bloodON, 0, 1},
      {&playerInBeartrap::bloodScreenHit, &playerInBeartrap::bloodScreenHitTexture, &playerInBeartrap::bloodHitON,
       kHitDelay, 1},
      {&playerInBeartrap::bloodScreenBiten, &playerInBeartrap::bloodScreenBitenTexture, &playerInBeartrap::bloodBitenON,
       0, 1},
  };
};

}  // namespace game
