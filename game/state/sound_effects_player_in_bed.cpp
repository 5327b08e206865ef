/*
 * Plays the title sound through the AudioSource on its own object, looked up at each call.
 */
#include "game/state/sound_effects_player_in_bed.h"

#include "engine/audio/audio_source.h"
#include "engine/core/fields.h"

namespace game {

void SoundEffectsPlayerInBed::startTextSound() {
  auto* source = getComponent<engine::AudioSource>();
  // A missing source throws with the object's name instead of staying silent.
  if (!source) throw engine::MissingReference("SoundEffectsPlayerInBed needs an AudioSource on " + name());
  source->clip = startText;
  source->play();
}

void SoundEffectsPlayerInBed::fields(engine::Fields& f) {
  LH_FIELD(f, startText);
  LH_METHOD(f, startTextSound);
}

}  // namespace game
