#pragma once
// The pepper spray: its button sprays for a second at a time, five times in all; a cloud that
// reaches her blinds her for thirty seconds and wakes the sensor that lets her recover when he
// comes close.
#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "game/interaction/timed_text.h"

namespace engine {
class Button;
}

namespace game {

// The sprays left, and the "empty" message a click on an empty can shows.
class checkSprayCounter final : public TimedText {
  COMPONENT_TYPE(checkSprayCounter)

 public:
  static constexpr float kFullCan = 5.0f;

  engine::Ref<engine::Object> sprayEmptyText;
  float sprayCounter = kFullCan;

  void checkingSpray() { startText(); }
  void fields(engine::Fields& f) override;

 protected:
  engine::Ref<engine::Object>& message() override { return sprayEmptyText; }
};

// On the spray button.
class sprayPepper final : public engine::Component {
  COMPONENT_TYPE(sprayPepper)

 public:
  static constexpr float kSpraySeconds = 1.0f;

  engine::Ref<engine::Object> spray;        // the cloud (its particles reach her)
  engine::Ref<engine::Object> soundHolder;  // the hiss, heard while it is on
  engine::Ref<engine::Button> btn1;
  bool sprayTime = false;                  // a spray is running
  engine::Ref<engine::Object> checkSpray;  // carries checkSprayCounter

  void start() override;
  void TaskOnClick();
  void fields(engine::Fields& f) override;

 private:
  engine::Sequence sprayRuns();
};

// On the cloud: every touch of her (re)starts her blindness.
class PepperSprayHit final : public engine::Component {
  COMPONENT_TYPE(PepperSprayHit)

 public:
  static constexpr float kBlindSeconds = 30.0f;

  engine::Ref<engine::Object> morga, MorgaClosetrigger;

  void onParticleCollision(engine::Object& other) override;
  void fields(engine::Fields& f) override;
};

}  // namespace game
