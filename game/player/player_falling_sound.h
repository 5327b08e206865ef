#pragma once
// The wind heard while the player falls after a fall zone armed the fall timer. Each new fall
// restarts the clip and fades it in; on the ground it fades out and runs on silently.
#include "engine/core/assets.h"
#include "engine/core/component.h"

namespace engine {
class AudioSource;
}

namespace game {

class playerFallingSound final : public engine::Component {
  COMPONENT_TYPE(playerFallingSound)

 public:
  static constexpr float kFadeInRate = 2.2f;  // volume per second
  static constexpr float kFadeOutRate = 2.0f;

  engine::SoundName fallWindSound;
  bool soundPlaying = false;
  bool fadingSound = false;

  void playerFalling();
  void playerFallingNot();

  void update() override;
  void fields(engine::Fields& f) override;

 private:
  engine::AudioSource& source() const;
};

}  // namespace game
