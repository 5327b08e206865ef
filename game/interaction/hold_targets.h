#pragma once
// Targets worked by holding a button while looking at them: the car's fuel tank, filled from the
// petrol can, and the well's crank, turned until the rope's end comes up. Each casts a short ray
// of its own every frame, shows its hold button on a hit and acts while the button is held.
#include "engine/core/assets.h"
#include "engine/core/component.h"

namespace engine {
class Image;
}

namespace game {

class fillingFuel final : public engine::Component {
  COMPONENT_TYPE(fillingFuel)

 public:
  static constexpr float kRayLength = 4.0f;
  static constexpr float kFillPerSecond = 0.1f;

  int layerMask = 256;                         // complemented at start, as the look ray's
  engine::Ref<engine::Object> gameController;  // carries checkTheCar
  bool playerHoldButton = false;
  engine::Ref<engine::Object> fillFuelButton, fillFuelMeter;
  engine::Ref<engine::Image> fillFuealBar;
  engine::Ref<engine::Object> doorRay;
  bool playerTaken = false;
  bool noMoreFill = false;
  engine::Ref<engine::Object> pickUpHolder;  // carries PickUp
  engine::Ref<engine::Object> pickUpButton;
  engine::Ref<engine::Object> tanklockAnim;
  engine::Ref<engine::Object> fillingGasSoundHolder;
  bool tanklockAnimPlayed = false;

  void awake() override;
  void update() override;
  void fields(engine::Fields& f) override;

 private:
  void letGo();
};

// The hold button of the fuel tank: down and up set and clear the tank's playerHoldButton.
class pressFueltankButton final : public engine::Component {
  COMPONENT_TYPE(pressFueltankButton)

 public:
  engine::Ref<engine::Object> brunnsVevScriptHolder;  // carries fillingFuel
  void start() override;
  void fields(engine::Fields& f) override;
};

class playerVevar final : public engine::Component {
  COMPONENT_TYPE(playerVevar)

 public:
  static constexpr float kRayLength = 4.0f;
  static constexpr float kTurnDegreesPerSecond = 100.0f;
  static constexpr float kRopePerSecond = 0.5f;

  int layerMask = 256;
  bool playerHoldButton = false;
  engine::Ref<engine::Object> brunnsVevButton;
  engine::Ref<engine::Object> doorRay;
  bool playerTaken = false;
  engine::Ref<engine::Object> rope, winch;
  bool noMoreVev = false;
  bool vevInPlace = false;                 // the crank is fitted (the well's target row)
  engine::Ref<engine::Object> brunnsLjud;  // carries vevarBrunnLjud

  void awake() override;
  void update() override;
  void fields(engine::Fields& f) override;
};

// The well's hold button.
class vevaBrunnsVev final : public engine::Component {
  COMPONENT_TYPE(vevaBrunnsVev)

 public:
  engine::Ref<engine::Object> brunnsVevScriptHolder;  // carries playerVevar
  engine::Ref<engine::Object> brunnsLjud;             // carries vevarBrunnLjud
  bool isDown = false;
  void start() override;
  void fields(engine::Fields& f) override;
};

// The crank's sound, on while PlayerVevar is set.
class vevarBrunnLjud final : public engine::Component {
  COMPONENT_TYPE(vevarBrunnLjud)

 public:
  engine::Ref<engine::Object> audioSource;  // carries the AudioSource
  engine::SoundName vevLjud;
  bool PlayerVevar = false;
  bool soundPlaying = false;
  void update() override;
  void vevar();
  void vevarInte();
  void fields(engine::Fields& f) override;
};

// At the top of the well: the rope's end coming up ends the cranking for good.
class stopRopeTrigger final : public engine::Component {
  COMPONENT_TYPE(stopRopeTrigger)

 public:
  engine::Ref<engine::Object> vevaHolder;  // carries playerVevar
  engine::Ref<engine::Object> vev;         // the fitted crank
  engine::Ref<engine::Object> vevButton;
  engine::Ref<engine::Object> brunnsLjud;  // carries vevarBrunnLjud
  void onTriggerEnter(engine::Collider& other) override;
  void fields(engine::Fields& f) override;
};

}  // namespace game
