/*
 * Makes the state components known to the engine's registry, one add call per concrete type. A new
 * component of this folder needs both its include and its line in the function.
 */
#include "game/state/register_state.h"

#include "engine/core/registry.h"
#include "game/state/background_sound.h"
#include "game/state/end_day.h"
#include "game/state/fetch_ads.h"
#include "game/state/morga_gone_text.h"
#include "game/state/morga_restart.h"
#include "game/state/opening_skip.h"
#include "game/state/player_caught.h"
#include "game/state/player_caught_under_bed.h"
#include "game/state/player_dead.h"
#include "game/state/ragdoll_fade.h"
#include "game/state/reset_day.h"
#include "game/state/sound_effects_player_in_bed.h"
#include "game/state/start_new_day.h"

namespace game {

void registerStateComponents(engine::ComponentRegistry& registry) {
  registry.add<startNewDay>();
  registry.add<OpeningSkip>();
  registry.add<endDay>();
  registry.add<resetDay>();
  registry.add<morgaRestart>();
  registry.add<backgroundSound>();
  registry.add<SoundEffectsPlayerInBed>();
  registry.add<MorgaGoneText>();
  registry.add<playerCaught>();
  registry.add<playerCaughtUnderBed>();
  registry.add<playerDead>();
  registry.add<FetchAds>();
  // The shared base limpBodyFade is abstract, since startReturn is pure virtual, so its two final
  // subclasses are registered instead.
  registry.add<RagdollFade>();
  registry.add<RagdollShotFade>();
}

}  // namespace game
