/*
 * Adds the night sound, ambience and sound switch types, and the pair vesslinAppear and
 * deactivateVesslin, to the registry passed in. The two fadeUpDown types are added by
 * registerPursuerComponents itself.
 */
#include "game/pursuer/register_music.h"

#include "engine/core/registry.h"
#include "game/pursuer/ambience_zones.h"
#include "game/pursuer/night_sound.h"
#include "game/pursuer/sound_switches.h"
#include "game/pursuer/vesslin_appear.h"

namespace game {

void registerMusicComponents(engine::ComponentRegistry& registry) {
  registry.add<FadeNightSound>();
  registry.add<TriggerNightSoundHigh>();
  registry.add<TriggerNightSoundLow>();
  registry.add<fadeBGsounds>();
  registry.add<fadeBGsoundsBR>();
  registry.add<triggerForestSound>();
  registry.add<PlayMusic>();
  registry.add<StopAllSound>();
  registry.add<vesslinAppear>();
  registry.add<deactivateVesslin>();
}

}  // namespace game
