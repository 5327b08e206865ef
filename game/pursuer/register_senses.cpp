/*
 * Adds the hearing, sight, clock, floor and voice types to the registry passed in, then lets
 * registerNoiseSources add its own to the same registry.
 */
#include "game/pursuer/register_senses.h"

#include "engine/core/registry.h"
#include "game/pursuer/floor_triggers.h"
#include "game/pursuer/morga_hear.h"
#include "game/pursuer/morga_voice.h"
#include "game/pursuer/noise_sources.h"
#include "game/pursuer/pursuer_triggers.h"
#include "game/pursuer/wall_clock.h"

namespace game {

void registerSensesComponents(engine::ComponentRegistry& registry) {
  registry.add<MorgaHear>();
  registry.add<destroyTempNav>();
  registry.add<klockaTrigger>();
  registry.add<klockaRinger>();
  registry.add<onlySound>();
  registry.add<boxFall>();
  registry.add<triggerFallFloor>();
  registry.add<objectIsMoving>();
  registry.add<morgaSeePlayerTrigger>();
  registry.add<MorgaCloseSensor>();
  registry.add<stopMorga>();
  registry.add<morgaClosePrisondoor>();
  registry.add<morgaStandCarTrigger>();
  registry.add<MorgaFootstep>();
  registry.add<MorgaSounds>();
  // Types added by this function must not get an add line above as well, or they would be
  // registered twice.
  registerNoiseSources(registry);
}

}  // namespace game
