#pragma once
// Freeing himself from a trap: while his look ray rests on the trap that holds him the hint shows,
// and holding a finger still anywhere on the screen fills the gauge; full, the trap comes off and
// he can move again. The look side (seeBearTrap, on the look object) fills the gauge and frees
// him; the press side (removeBeartrap, on the hint) tells it whether a finger is resting.
#include "engine/core/assets.h"
#include "engine/core/component.h"

namespace engine {
class Image;
}

namespace game {

class removeBeartrap;

class seeBearTrap final : public engine::Component {
  COMPONENT_TYPE(seeBearTrap)

 public:
  static constexpr int kSkippedLayer = 256;  // the player's own layer
  static constexpr float kRayLength = 5;
  static constexpr float kFillPerSecond = 0.5f;
  static constexpr float kStandingHeight = 2.76f;

  int layerMask = kSkippedLayer;         // inverted at creation: every layer but his own
  engine::Ref<engine::Image> button;     // the hold-to-free hint (its picture)
  engine::Ref<engine::Image> removeBar;  // the gauge
  // The gauge's frame, shown and hidden with the hint so the empty gauge has an outline.
  engine::Ref<engine::Image> gaugeFrame;
  engine::Ref<engine::Object> SeeRay;
  bool destroyTrap = false;  // a finger is resting
  bool playerTaken = false;
  engine::Ref<engine::Object> player, joystick, crawlButton, allBedButtons;
  engine::SoundName removeBeartrapSound, removeBeartrapOrganicSound;

  void awake() override;
  void update() override;
  void fields(engine::Fields& f) override;

 private:
  void showHint(bool on);
  void freePlayer(engine::Object& trap);
  void letGo();
  removeBeartrap& pressSide();
};

class removeBeartrap final : public engine::Component {
  COMPONENT_TYPE(removeBeartrap)

 public:
  static constexpr float kDrainPerSecond = 1;

  int layerMask = seeBearTrap::kSkippedLayer;
  engine::Ref<engine::Image> removeBar;
  bool PressButton = false;
  engine::Ref<seeBearTrap> rayHolder;
  bool seeTrap = false;  // a trap that holds him is in view
  bool playerTaken = false;

  void update() override;
  void fields(engine::Fields& f) override;

 private:
  void readFingers();
  bool keyWasDown_ = false;
};

}  // namespace game
