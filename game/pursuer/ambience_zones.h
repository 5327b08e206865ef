#pragma once
// Zones that change the ambience as he walks into them: the cross-fade between the day cycle's two
// ambience faders (backgroundSound), the same with a landing-sound zone switched on, and the
// forest sound shown for 30 s. They work on every entry.
#include "engine/core/component.h"
#include "engine/core/sequence.h"

namespace game {

class AmbienceCrossFade : public engine::Component {
 public:
  engine::Ref<engine::Object> Sound1;  // faded down
  engine::Ref<engine::Object> Sound2;  // faded up

  void onTriggerEnter(engine::Collider& other) override;
  void fields(engine::Fields& f) override;

 protected:
  virtual void afterCrossFade() {}
};

class fadeBGsounds final : public AmbienceCrossFade {
  COMPONENT_TYPE(fadeBGsounds)
};

class fadeBGsoundsBR final : public AmbienceCrossFade {
  COMPONENT_TYPE(fadeBGsoundsBR)

 public:
  engine::Ref<engine::Object> landSoundTrigger;

  void fields(engine::Fields& f) override;

 protected:
  void afterCrossFade() override { landSoundTrigger->setActive(true); }
};

class triggerForestSound final : public engine::Component {
  COMPONENT_TYPE(triggerForestSound)

 public:
  static constexpr float kSeconds = 30;

  engine::Ref<engine::Object> soundHolder;

  void onTriggerEnter(engine::Collider& other) override;
  void fields(engine::Fields& f) override;

 private:
  // Each entry runs its own; the first to end hides the sound.
  engine::Sequence hideLater();
};

}  // namespace game
