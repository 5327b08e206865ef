#pragma once
// The night sound: after a slow start fade-in it rests at 0.4, and trigger zones move it between
// 0.15 (lowered) and 0.4. When a zone asks both ways in one frame, the request to lower it wins.
#include "engine/core/component.h"

namespace game {

class FadeNightSound final : public engine::Component {
  COMPONENT_TYPE(FadeNightSound)

 public:
  static constexpr float kHigh = 0.4f;
  static constexpr float kLow = 0.15f;
  static constexpr float kRate = 0.4f;        // per second, up or down between the zones' levels
  static constexpr float kStartRate = 0.05f;  // the start fade-in

  bool soundLow = false;
  bool soundHigh = false;
  bool gameStart = false;

  void awake() override { gameStart = true; }
  void update() override;
  void fadeUp() { soundHigh = true; }
  void fadeDown() { soundLow = true; }
  void stopAudio();
  void fields(engine::Fields& f) override;
};

// A zone that raises (High) or lowers (Low) the night sound as he walks into it.
class NightSoundTrigger : public engine::Component {
 public:
  engine::Ref<engine::Object> nightSoundHolder;  // FadeNightSound

  void onTriggerEnter(engine::Collider& other) override;
  void fields(engine::Fields& f) override;

 protected:
  virtual void ask(FadeNightSound& sound) const = 0;
};

class TriggerNightSoundHigh final : public NightSoundTrigger {
  COMPONENT_TYPE(TriggerNightSoundHigh)
 protected:
  void ask(FadeNightSound& sound) const override { sound.fadeUp(); }
};

class TriggerNightSoundLow final : public NightSoundTrigger {
  COMPONENT_TYPE(TriggerNightSoundLow)
 protected:
  void ask(FadeNightSound& sound) const override { sound.fadeDown(); }
};

}  // namespace game
