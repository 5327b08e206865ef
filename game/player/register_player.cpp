/*
 * Adds the player's component types to the registry it is given, one call per type. Each call
 * needs the complete class, so a new component takes both an include above and a line in the
 * function.
 */
#include "game/player/register_player.h"

#include "engine/core/registry.h"
#include "game/player/bed_eyes.h"
#include "game/player/bed_trigger.h"
#include "game/player/camera_follow_example.h"
#include "game/player/crawl_zones.h"
#include "game/player/footsteps.h"
#include "game/player/fps_controller_new.h"
#include "game/player/hide_buttons.h"
#include "game/player/hiding_zones.h"
#include "game/player/joystick.h"
#include "game/player/player_crawl.h"
#include "game/player/player_falling_sound.h"
#include "game/player/push_rigidbody.h"
#include "game/player/sensitivity.h"

namespace game {

void registerPlayerComponents(engine::ComponentRegistry& registry) {
  registry.add<Joystick>();
  registry.add<bedTrigger>();
  // The two hiding buttons are registered separately; their base HideButton is abstract and cannot
  // be created itself.
  registry.add<bedButton>();
  registry.add<coffinButton>();
  registry.add<bedEyes>();
  registry.add<hideTrigger>();
  registry.add<closePrisonDoorSimple>();
  registry.add<FPSControllerNEW>();
  registry.add<playerCrawl>();
  registry.add<crawlHoleTrigger>();
  registry.add<crawlVentilTrumma>();
  registry.add<hideCrouchButton>();
  registry.add<Footsteps>();
  registry.add<pushRigidbody>();
  registry.add<adForceToBody>();
  registry.add<playerFallingSound>();
  registry.add<CameraFollowExample>();
  // This type and SaveSensitivityData below differ only in the case of the first letter, but they
  // are separate classes and each has its own entry.
  registry.add<saveSensitivityData>();
  registry.add<SensitivitySlider>();
  registry.add<SaveSensitivityData>();
}

}  // namespace game
