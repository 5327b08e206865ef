#pragma once
// The ambience fader: raises or lowers the volume of its object's audio source at 0.3 per
// second, up to 0.5 or down to 0. When both are asked for, the fade up wins.
#include "engine/core/assets.h"
#include "engine/core/component.h"

namespace game {

class backgroundSound final : public engine::Component {
  COMPONENT_TYPE(backgroundSound)

 public:
  static constexpr float kRate = 0.3f;
  static constexpr float kUpLevel = 0.5f;

  bool fadeUp = false;
  bool fadeDown = false;
  engine::SoundName knappLjud;  // the button click

  void buttonClick();
  // Where a fade up ends, at once (a skipped opening).
  void raiseAtOnce();

  void update() override;
  void fields(engine::Fields& f) override;
};

}  // namespace game
