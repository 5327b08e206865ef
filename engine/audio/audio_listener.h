#pragma once
#include "engine/core/component.h"

namespace engine {

// Marks the ears: the first live listener's object gives the listener's position and facing.
// The master volume and the global pause are on AudioSystem.
class AudioListener final : public Component {
  COMPONENT_TYPE(AudioListener)
 public:
  void awake() override;
};

}  // namespace engine
