#pragma once
// What a deadly landing hands over to. The player's movement sits below the day cycle and may not
// name its capture component, so that component derives from this and the movement reaches it by
// this type on its Player object.
#include "engine/core/component.h"

namespace game {

class FallDeathHandler : public engine::Component {
 public:
  // For messages about a missing handler; the concrete component registers its own name.
  static constexpr const char* kTypeName = "FallDeathHandler";

  // Freezes the player and starts the day end that follows a deadly fall.
  virtual void startFallingDead() = 0;
};

}  // namespace game
