/*
 * Fills one registry with the whole component family: six types are added directly, then the same
 * registry goes through the senses, music, trap and creature functions in turn. A caller that also
 * ran one of those four itself would add its types twice.
 */
#include "game/pursuer/register_pursuer.h"

#include "engine/core/registry.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "game/pursuer/enemy_eye.h"
#include "game/pursuer/furniture_controlls.h"
#include "game/pursuer/music_faders.h"
#include "game/pursuer/register_creatures.h"
#include "game/pursuer/register_music.h"
#include "game/pursuer/register_senses.h"
#include "game/pursuer/register_traps.h"
#include "game/pursuer/sound_effects.h"

namespace game {

void registerPursuerComponents(engine::ComponentRegistry& registry) {
  registry.add<EnemyAIMorga>();
  registry.add<EnemyEye>();
  registry.add<furnitureControlls>();
  registry.add<fadeUpDownMorgaHunt>();
  registry.add<fadeUpDownTeddyMusic>();
  registry.add<soundEffects>();
  registerSensesComponents(registry);
  registerMusicComponents(registry);
  registerTrapComponents(registry);
  registerCreatureComponents(registry);
}

}  // namespace game
