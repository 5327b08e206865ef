#pragma once
// The car's own ending and the parts that only change its looks.
#include "engine/core/component.h"
#include "engine/core/sequence.h"

namespace game {

// On the escape cameras: switched on as the car breaks out, it shows the end words and then
// returns to the menu.
class theEndCarEscape final : public engine::Component {
  COMPONENT_TYPE(theEndCarEscape)

 public:
  engine::Ref<engine::Object> GameController;  // carries FetchAds
  engine::Ref<engine::Object> theEndText;
  float time = 3, time2 = 4;

  void onEnable() override;
  engine::Sequence theEnd();
  void fields(engine::Fields& f) override;
};

// A trigger around the front bumper: the player's touch knocks the bumper loose.
class carbumberTrigger final : public engine::Component {
  COMPONENT_TYPE(carbumberTrigger)

 public:
  static constexpr float kBumperGone = 10;

  bool bumperLoose = false;
  engine::Ref<engine::Object> bumper;

  void onTriggerEnter(engine::Collider& other) override;
  void fields(engine::Fields& f) override;
};

// On the bonnet's hinge: as the car goes through the wall the bonnet is torn loose and thrown up
// off the car, tumbling into the rubble; no longer a lid to open, it is cleared away later.
class motorhuvLoss final : public engine::Component {
  COMPONENT_TYPE(motorhuvLoss)

 public:
  static constexpr float kThrownUp = 5;     // m/s
  static constexpr float kThrownAhead = 2;  // m/s, the way the car goes
  static constexpr float kTumble = 4;       // rad/s about the car's width
  static constexpr float kBonnetGone = 8;   // s

  bool loose = false;
  engine::Ref<engine::Object> motorhuv;         // the bonnet itself
  engine::Ref<engine::Object> brickWallBroken;  // shown as the car breaks through

  void update() override;
  void fields(engine::Fields& f) override;
};

}  // namespace game
