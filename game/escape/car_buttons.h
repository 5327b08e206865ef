#pragma once
// The car's on-screen buttons: get in and out, start, drive forward, drive backward. A click runs
// the button's TaskOnClick at once.
#include <string>

#include "engine/core/component.h"

namespace engine {
class Animation;
class Button;
}  // namespace engine

namespace game {

// Routes btn1's clicks to TaskOnClick for as long as the component lives.
class CarButton : public engine::Component {
 public:
  engine::Ref<engine::Button> btn1;

  void start() override;
  virtual void TaskOnClick() = 0;

 protected:
  void buttonFields(engine::Fields& f);
};

class startTheCar final : public CarButton {
  COMPONENT_TYPE(startTheCar)

 public:
  engine::Ref<engine::Object> gameController;  // carries checkTheCar

  void TaskOnClick() override;
  void fields(engine::Fields& f) override;
};

class forwardCar final : public CarButton {
  COMPONENT_TYPE(forwardCar)

 public:
  engine::Ref<engine::Object> gameController;  // carries checkTheCar
  engine::Ref<engine::Object> carSensorFront;  // carries carFrontSensor
  engine::Ref<engine::Animation> carAnim;
  engine::Ref<engine::Object> forwardButton, outOffCarButton, optionButton, CarHitTriggers;
  engine::Ref<engine::Object> carForwardSound, engineOnSound, backCrashSound, escapeMusic, mainMusic;

  void TaskOnClick() override;
  void fields(engine::Fields& f) override;
};

class reverseCar final : public CarButton {
  COMPONENT_TYPE(reverseCar)

 public:
  bool reverse1Played = false;
  engine::Ref<engine::Object> gameController;  // carries checkTheCar
  engine::Ref<engine::Animation> carAnim;
  engine::Ref<engine::Object> reverseButton, outOffCarButton, optionButton, CarHitTriggers;
  engine::Ref<engine::Object> carReverseSound1, engineOnSound, frontCrashSound, frontCrashSound2;

  void TaskOnClick() override;
  void fields(engine::Fields& f) override;
};

// One button that toggles: in, the player's body goes and the view is the driver's; out, he
// stands beside the car again. Seated, the way out is the out-of-car button, which the drives
// hide while the car moves and through the escape; this one shows again once he is out.
class insideCarButton final : public CarButton {
  COMPONENT_TYPE(insideCarButton)

 public:
  bool PlayerHiding = false;  // he sits in the car
  // The button's words out of and in the car (the two faces it shows).
  std::string firstLabel = "Get in", secondLabel = "Get out";

  engine::Ref<engine::Object> player, inCoffin, underBedCam, playerPosition, morga, gameController;
  engine::Ref<engine::Object> joystick, crouchButton, dropButtonHolder, shootButtonHolder, shootGunButtonHolder;
  engine::Ref<engine::Object> sprayButtonHolder, pickupButton, openDoorButton, mittenRing;
  engine::Ref<engine::Object> startButton, reverseButton, forwardButton, outOffCarButton, objectsHolder;
  engine::Ref<engine::Object> handHolder;  // carries PickUp, whose hand models go while he drives
  engine::Ref<engine::Object> spraySoundholder, sprayParticle;
  engine::Ref<engine::Object> soundEffects, engineOffSound, engineOnSound, engineStartSound;

  void TaskOnClick() override;
  void fields(engine::Fields& f) override;

 private:
  void getIn();
  void getOut();
  void showLabel(const std::string& words);
};

}  // namespace game
