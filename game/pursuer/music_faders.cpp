#include "game/pursuer/music_faders.h"

#include "engine/core/fields.h"

namespace game {

void fadeUpDownMorgaHunt::fields(engine::Fields& f) {
  f("playerCaught", playerCaught);
  f("morgaSmackPlayer", morgaSmackPlayer);
  f("morgaDead", morgaDead);
  f("startFade", startFade);
  f("musicOn", musicOn);
  f("startMusic", startMusic);
}

void fadeUpDownTeddyMusic::fields(engine::Fields& f) {
  f("playerCaught", playerCaught);
  f("startFade", startFade);
  f("musicOn", musicOn);
  f("startMusic", startMusic);
}

}  // namespace game
