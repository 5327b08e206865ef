#pragma once
// Footfall sounds and the head-bob clip, on the "Main Camera". The head-bob clips call step()
// at their footfalls; the joystick calls walk() while a finger is on it and stopwalk() when it
// is let go.
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/component.h"

namespace engine {
class AudioSource;
}

namespace game {

class Footsteps final : public engine::Component {
  COMPONENT_TYPE(Footsteps)

 public:
  std::vector<engine::SoundName> footstepConcrete;
  std::vector<engine::SoundName> footstepConcreteSticky;  // nightmare mode indoors
  std::vector<engine::SoundName> footstepGrus;
  bool isWalking = true;
  bool walkGrus = false;
  engine::Ref<engine::Object> headBob;
  bool day2 = false;
  bool day3 = false;

  void walk();
  void stopwalk();
  void step();

  void fields(engine::Fields& f) override;

 private:
  engine::AudioSource& audioSource() const;
};

}  // namespace game
