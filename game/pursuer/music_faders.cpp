#include "game/pursuer/music_faders.h"

#include "engine/core/fields.h"

namespace game {

void fadeUpDownMorgaHunt::fields(engine::Fields& f) {
  LH_FIELD(f, playerCaught);
  LH_FIELD(f, morgaSmackPlayer);
  LH_FIELD(f, morgaDead);
  LH_FIELD(f, startFade);
  LH_FIELD(f, musicOn);
  LH_FIELD(f, startMusic);
}

void fadeUpDownTeddyMusic::fields(engine::Fields& f) {
  LH_FIELD(f, playerCaught);
  LH_FIELD(f, startFade);
  LH_FIELD(f, musicOn);
  LH_FIELD(f, startMusic);
}

}  // namespace game
