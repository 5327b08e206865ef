#pragma once
// Her footsteps (bound to the footfalls of her walk clip) and her voice at the end of a search.
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/component.h"

namespace game {

class MorgaFootstep final : public engine::Component {
  COMPONENT_TYPE(MorgaFootstep)

 public:
  std::vector<engine::SoundName> footstepMorga;
  std::vector<engine::SoundName> footstepGrusMorga;  // on gravel
  bool walkGrus = false;

  void step();
  void fields(engine::Fields& f) override;
};

class MorgaSounds final : public engine::Component {
  COMPONENT_TYPE(MorgaSounds)

 public:
  std::vector<engine::SoundName> Mlaugh;
  engine::SoundName skratt;

  // One of Mlaugh, as the clip of the audio source here.
  void startMorgaSound();
  // The laugh, where the sounds object is now; it does not follow.
  void morgaSkrattar();
  void fields(engine::Fields& f) override;
};

}  // namespace game
