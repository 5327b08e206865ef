/*
 * Turns clicks on the car's buttons into changes to the car, the pursuer and the screen. The
 * shared base hooks btn1 at start and calls the button's own TaskOnClick. Getting in or out swaps
 * the player for the seated view and back. A drive sets carMoving on checkTheCar, plays a clip and
 * hides its buttons; the front and back sensors clear carMoving when the car hits something. The
 * front sensor's hit count tells the forward drive when to play the escape.
 */
#include "game/escape/car_buttons.h"

#include <vector>

#include "engine/anim/animation.h"
#include "engine/core/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/common/scene_access.h"
#include "game/escape/car_sensors.h"
#include "game/escape/check_the_car.h"
#include "game/interaction/pick_up.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "game/pursuer/sound_effects.h"

namespace game {

void CarButton::start() {
  // A click after this component is gone does nothing.
  engine::Ref<engine::Component> self(this);
  btn1->addClickListener([self, this] {
    if (self) TaskOnClick();
  });
}

// Derived buttons call this first in their own fields. The lambda calls the virtual TaskOnClick,
// so the registered name reaches each button's own version.
void CarButton::buttonFields(engine::Fields& f) {
  LH_FIELD(f, btn1);
  f.method("TaskOnClick", [this] { TaskOnClick(); });
}

void startTheCar::TaskOnClick() { componentOn<checkTheCar>(gameController).startCar(); }

void startTheCar::fields(engine::Fields& f) {
  buttonFields(f);
  LH_FIELD(f, gameController);
}

void forwardCar::TaskOnClick() {
  componentOn<checkTheCar>(gameController).carMoving = true;
  setActive(forwardButton, false);
  setActive(outOffCarButton, false);
  setActive(carForwardSound, true);
  setActive(optionButton, false);
  // Two hits have broken the wall: this drive goes through it.
  if (componentOn<carFrontSensor>(carSensorFront).hitGaragedoorCounter == 2) {
    // The escape returns early and leaves engineOnSound, backCrashSound and CarHitTriggers as they
    // were.
    carAnim->play("CarEscape");
    setActive(escapeMusic, true);
    setActive(mainMusic, false);
    return;
  }
  carAnim->play("CarForward");
  setActive(engineOnSound, false);
  setActive(backCrashSound, false);
  // The front and back sensors switch CarHitTriggers off at a hit, so an ordinary drive switches
  // them on again.
  setActive(CarHitTriggers, true);
}

void forwardCar::fields(engine::Fields& f) {
  buttonFields(f);
  LH_FIELD(f, gameController);
  LH_FIELD(f, carSensorFront);
  LH_FIELD(f, carAnim);
  LH_FIELD(f, forwardButton);
  LH_FIELD(f, outOffCarButton);
  LH_FIELD(f, optionButton);
  LH_FIELD(f, CarHitTriggers);
  LH_FIELD(f, carForwardSound);
  LH_FIELD(f, engineOnSound);
  LH_FIELD(f, backCrashSound);
  LH_FIELD(f, escapeMusic);
  LH_FIELD(f, mainMusic);
}

void reverseCar::TaskOnClick() {
  componentOn<checkTheCar>(gameController).carMoving = true;
  // The first drive backs out of where the car stood; later ones back off the wall.
  if (!reverse1Played) {
    carAnim->play("CarReverse");
    reverse1Played = true;
  } else {
    carAnim->play("CarReverse2");
  }
  setActive(reverseButton, false);
  setActive(outOffCarButton, false);
  setActive(carReverseSound1, true);
  for (auto* off : {&engineOnSound, &frontCrashSound, &frontCrashSound2}) setActive(*off, false);
  setActive(CarHitTriggers, true);
  setActive(optionButton, false);
}

void reverseCar::fields(engine::Fields& f) {
  buttonFields(f);
  LH_FIELD(f, reverse1Played);
  LH_FIELD(f, gameController);
  LH_FIELD(f, carAnim);
  LH_FIELD(f, reverseButton);
  LH_FIELD(f, outOffCarButton);
  LH_FIELD(f, optionButton);
  LH_FIELD(f, CarHitTriggers);
  LH_FIELD(f, carReverseSound1);
  LH_FIELD(f, engineOnSound);
  LH_FIELD(f, frontCrashSound);
  LH_FIELD(f, frontCrashSound2);
}

// PlayerHiding alone picks the half to run, so getIn and getOut must each set it; otherwise the
// next click would repeat the same half.
void insideCarButton::TaskOnClick() {
  if (PlayerHiding)
    getOut();
  else
    getIn();
}

// Most of what this switches is switched back in getOut, so a change here usually needs its
// opposite there. Of the nine controls hidden below, getOut shows the first six; pickupButton,
// openDoorButton and mittenRing are not among them.
void insideCarButton::getIn() {
  setActive(player, false);
  PlayerHiding = true;
  setActive(inCoffin, true);
  // The seated view starts from the same fixed rotation each time, whichever way it was last
  // turned.
  underBedCam->transform().setLocalRotation(engine::quat(1, 0, 0, 0));
  EnemyAIMorga& her = componentOn<EnemyAIMorga>(morga);
  her.playerHidingInCar = her.hidingInCar = true;
  her.playerNearMorga = false;
  for (auto* hide : {&joystick, &crouchButton, &dropButtonHolder, &shootButtonHolder, &shootGunButtonHolder,
                     &sprayButtonHolder, &pickupButton, &openDoorButton, &mittenRing})
    setActive(*hide, false);
  setActive(startButton, true);
  btn1->object().setActive(false);
  setActive(outOffCarButton, true);
  componentOn<game::soundEffects>(soundEffects).CarIn();
  setActive(engineOffSound, false);
  setActive(objectsHolder, false);
  // Paired with unstowHeld in getOut, so what he held is put aside while he sits in the car.
  componentOn<PickUp>(handHolder).stowHeld();
  showLabel(secondLabel);
}

void insideCarButton::getOut() {
  setActive(inCoffin, false);
  // He is moved while still switched off, so he appears at playerPosition and not where he got in.
  player->transform().setPosition(playerPosition->transform().position());
  setActive(player, true);
  player->transform().setLocalRotation(engine::quat(1, 0, 0, 0));
  PlayerHiding = false;
  EnemyAIMorga& her = componentOn<EnemyAIMorga>(morga);
  // playerStartCar is cleared here although getIn does not set it: leaving the car also ends a
  // start made while seated.
  her.playerHidingInCar = her.hidingInCar = her.playerStartCar = false;
  for (auto* show :
       {&joystick, &crouchButton, &dropButtonHolder, &shootButtonHolder, &shootGunButtonHolder, &sprayButtonHolder})
    setActive(*show, true);
  for (auto* hide : {&spraySoundholder, &sprayParticle, &startButton, &reverseButton, &forwardButton, &outOffCarButton})
    setActive(*hide, false);
  btn1->object().setActive(true);
  setActive(objectsHolder, true);
  componentOn<PickUp>(handHolder).unstowHeld();
  componentOn<game::soundEffects>(soundEffects).CarOut();
  setActive(engineOffSound, true);
  setActive(engineOnSound, false);
  setActive(engineStartSound, false);
  // Getting out also ends the engine's run: the drive buttons are hidden, its running and starting
  // sounds are off, and checkTheCar is told here.
  componentOn<checkTheCar>(gameController).engineOn = false;
  showLabel(firstLabel);
}

// Writes the same words to each Text found under btn1, so its faces agree. When getIn calls this,
// btn1's object is already switched off.
void insideCarButton::showLabel(const std::string& words) {
  std::vector<engine::Text*> labels;
  btn1->object().getComponentsInChildren(labels, true);
  for (engine::Text* label : labels) label->text = words;
}

void insideCarButton::fields(engine::Fields& f) {
  buttonFields(f);
  LH_FIELD(f, PlayerHiding);
  LH_FIELD(f, firstLabel);
  LH_FIELD(f, secondLabel);
  LH_FIELD(f, player);
  LH_FIELD(f, inCoffin);
  LH_FIELD(f, underBedCam);
  LH_FIELD(f, playerPosition);
  LH_FIELD(f, morga);
  LH_FIELD(f, gameController);
  LH_FIELD(f, joystick);
  LH_FIELD(f, crouchButton);
  LH_FIELD(f, dropButtonHolder);
  LH_FIELD(f, shootButtonHolder);
  LH_FIELD(f, shootGunButtonHolder);
  LH_FIELD(f, sprayButtonHolder);
  LH_FIELD(f, pickupButton);
  LH_FIELD(f, openDoorButton);
  LH_FIELD(f, mittenRing);
  LH_FIELD(f, startButton);
  LH_FIELD(f, reverseButton);
  LH_FIELD(f, forwardButton);
  LH_FIELD(f, outOffCarButton);
  LH_FIELD(f, objectsHolder);
  LH_FIELD(f, handHolder);
  LH_FIELD(f, spraySoundholder);
  LH_FIELD(f, sprayParticle);
  LH_FIELD(f, soundEffects);
  LH_FIELD(f, engineOffSound);
  LH_FIELD(f, engineOnSound);
  LH_FIELD(f, engineStartSound);
}

}  // namespace game
