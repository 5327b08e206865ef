#pragma once
#include "engine/core/component.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace game {

// A door that slides shut while its pressure plate is held down and back open when it is let go.
class doorSlide final : public engine::Component {
  COMPONENT_TYPE(doorSlide)

 public:
  static constexpr float kOpenX = 20.60735f;
  static constexpr float kShutX = 16.31f;
  static constexpr float kSpeed = 3;  // metres a second

  bool plattaTryck = false;  // the plate is pressed
  bool maxH = false;         // all the way shut
  bool maxV = false;         // all the way open
  bool stopsound = false;    // the sound has been stopped since it last moved
  engine::Ref<engine::AudioSource> slideSound;

  void awake() override;
  void update() override;
  void StartSound();
  void StopSound();
  void fields(engine::Fields& f) override;
};

}  // namespace game
