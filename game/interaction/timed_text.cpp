/*
 * Runs a message's clock by summing frame times until the limit is passed; calling startText while
 * it runs begins the count again from 0.
 */
#include "game/interaction/timed_text.h"

#include "engine/core/time.h"

namespace game {

void TimedText::startText() {
  textTimer = 0;
  message()->setActive(true);
  textTimerOnOff = true;
}

void TimedText::update() {
  if (!textTimerOnOff) return;
  textTimer += time().deltaTime;
  if (textTimer <= kSeconds) return;
  textTimerOnOff = false;
  textTimer = 0;
  message()->setActive(false);
}

void TimedText::clockFields(engine::Fields& f) {
  LH_FIELD(f, textTimerOnOff);
  LH_FIELD(f, textTimer);
}

}  // namespace game
