/*
 * Decides whether the car starts and times the hints when it does not. startCar() either shows one
 * hint through showHint(), which update() later clears, or hides the start button, runs
 * startEngine() and shows one drive button.
 */
#include "game/escape/check_the_car.h"

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "game/common/scene_access.h"
#include "game/pursuer/enemy_ai_morga.h"

namespace game {

// The bolt count is a float compared exactly, which works for whole steps; 5 or 7 fails just as 0
// does.
bool checkTheCar::partsFitted() const {
  return batteryOK && topplockOK && sparkplugOK && fuelOK && topplocksskruvar == kBolts;
}

void checkTheCar::update() {
  if (!textTimerOnOff) return;
  textTimer += time().deltaTime;
  if (textTimer > kHintSeconds) {
    textTimerOnOff = false;
    textTimer = 0;
    // Both texts share one timer that does not record which was shown, so both are cleared.
    setActive(canNotStartCarText, false);
    setActive(needCarKeyText, false);
  }
}

void checkTheCar::showHint(const engine::Ref<engine::Object>& text) {
  setActive(text, true);
  textTimer = 0;
  textTimerOnOff = true;
}

void checkTheCar::startCar() {
  if (!partsFitted() || !playerHaveCarKey) {
    // Parts come before the key: with both missing he sees canNotStartCarText, and needCarKeyText
    // appears only once the parts are fitted.
    showHint(partsFitted() ? needCarKeyText : canNotStartCarText);
    return;
  }
  setActive(startButton, false);
  startSequence(startEngine());
  // The first drive is backwards, away from the port.
  const bool forward = !reverseOK && forwardOK;
  // Forward needs forwardOK set and reverseOK clear; with both false or both true, reverse is
  // offered.
  setActive(reverseButton, !forward);
  setActive(forwardButton, forward);
}

engine::Sequence checkTheCar::startEngine() {
  engineOn = true;
  setActive(engineStartSound, true);
  componentOn<EnemyAIMorga>(morga).playerStartCar = true;  // she hears it and comes
  co_await engine::wait(kEngineCatches);
  setActive(engineOnSound, true);
}

void checkTheCar::fields(engine::Fields& f) {
  LH_FIELD(f, batteryOK);
  LH_FIELD(f, topplockOK);
  LH_FIELD(f, sparkplugOK);
  LH_FIELD(f, fuelOK);
  LH_FIELD(f, playerHaveCarKey);
  LH_FIELD(f, topplocksskruvar);
  LH_FIELD(f, forwardOK);
  LH_FIELD(f, reverseOK);
  LH_FIELD(f, engineOn);
  LH_FIELD(f, carMoving);
  LH_FIELD(f, textTimerOnOff);
  LH_FIELD(f, textTimer);
  LH_FIELD(f, morga);
  LH_FIELD(f, startButton);
  LH_FIELD(f, forwardButton);
  LH_FIELD(f, reverseButton);
  LH_FIELD(f, engineStartSound);
  LH_FIELD(f, engineOnSound);
  LH_FIELD(f, outOffCarButton);
  LH_FIELD(f, canNotStartCarText);
  LH_FIELD(f, needCarKeyText);
  LH_METHOD(f, startCar);
  f.method("startEngine", [this] { startSequence(startEngine()); });
}

}  // namespace game
