#pragma once
// State-machine style player: states are clips by name, one of them current. The game only
// plays states by name and sets their speeds; transitions are whatever the code asks for.
// Each time the component becomes live it starts over in defaultState.
#include <string>

#include "engine/anim/clip_player_component.h"

namespace engine {

class Animator final : public ClipPlayerComponent {
  COMPONENT_TYPE(Animator)
 public:
  std::string defaultState;

  void fields(Fields& f) override;
  void onEnable() override;

  const std::string& currentState() const { return lastPlayed(); }
};

}  // namespace engine
