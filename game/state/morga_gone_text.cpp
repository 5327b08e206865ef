/*
 * Counts scaled game time while textOnOff is up, then hides the text and lowers the flag.
 */
#include "game/state/morga_gone_text.h"

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/ui/widget.h"

namespace game {

void MorgaGoneText::update() {
  if (!textOnOff) return;
  text->setEnabled(true);
  timer += time().deltaTime;
  if (timer > kShowSeconds) {
    textOnOff = false;
    // Left above 5, it would end the next showing on its first frame.
    timer = 0;
    text->setEnabled(false);
  }
}

void MorgaGoneText::fields(engine::Fields& f) {
  LH_FIELD(f, textOnOff);
  LH_FIELD(f, timer);
  LH_FIELD(f, text);
}

}  // namespace game
