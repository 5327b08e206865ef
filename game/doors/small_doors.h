#pragma once
// The few door pieces that are not of the open-close family: the secret door's walk-in trigger,
// the car door that drops off, the sliding door on the pressure plate, and the object-set switch.
#include <vector>

#include "engine/core/component.h"

namespace engine {
class AudioSource;
class Collider;
}  // namespace engine

namespace game {

// On the trigger behind the secret door: walking into it opens the door the whole way.
class openSecretDoorTrigger final : public engine::Component {
  COMPONENT_TYPE(openSecretDoorTrigger)

 public:
  engine::Ref<engine::Object> door;         // carries the secret door's clips
  engine::Ref<engine::Object> doorljud;     // a sound object, shown to play
  engine::Ref<engine::Object> doorTrigger;  // removed once used

  void onTriggerEnter(engine::Collider& other) override;
  void fields(engine::Fields& f) override;
};

// The broken car door, once the door control has let it drop: gone after its timer.
class destroyCarDoor final : public engine::Component {
  COMPONENT_TYPE(destroyCarDoor)

 public:
  float brokenCardoorTimer = 20;
  bool destroyBrokenCardorr = false;

  void update() override;
  void fields(engine::Fields& f) override;
};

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

// Hides one set of objects and shows another; a scene button calls it.
class OpenorClose final : public engine::Component {
  COMPONENT_TYPE(OpenorClose)

 public:
  std::vector<engine::Ref<engine::Object>> CloseObjs, OpenObjs;

  void OpenOrClose();
  void fields(engine::Fields& f) override;
};

}  // namespace game
