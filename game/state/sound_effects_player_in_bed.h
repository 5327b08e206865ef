#pragma once
// The sound that goes with each day's title.
#include "engine/core/assets.h"
#include "engine/core/component.h"

namespace game {

class SoundEffectsPlayerInBed final : public engine::Component {
  COMPONENT_TYPE(SoundEffectsPlayerInBed)

 public:
  engine::SoundName startText;

  // Puts startText on the object's audio source and plays it from the beginning.
  void startTextSound();

  void fields(engine::Fields& f) override;
};

}  // namespace game
