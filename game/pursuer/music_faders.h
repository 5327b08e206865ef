#pragma once
// The two music faders the pursuer and the day end switch. They carry their flags; the fades
// that follow the flags are not built yet.
#include "engine/core/component.h"

namespace game {

class fadeUpDownMorgaHunt final : public engine::Component {
  COMPONENT_TYPE(fadeUpDownMorgaHunt)

 public:
  bool playerCaught = false;
  bool morgaSmackPlayer = false;
  bool morgaDead = false;
  bool startFade = false;
  bool musicOn = false;
  bool startMusic = false;

  void fields(engine::Fields& f) override;
};

class fadeUpDownTeddyMusic final : public engine::Component {
  COMPONENT_TYPE(fadeUpDownTeddyMusic)

 public:
  bool playerCaught = false;
  bool startFade = false;
  bool musicOn = false;
  bool startMusic = false;

  void fields(engine::Fields& f) override;
};

}  // namespace game
