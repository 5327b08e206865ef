/*
 * Adds the menus' component types to the engine's registry in a single call. The list is written
 * by hand, so a new menu component does not join it by itself.
 */
#include "game/menus/register_menus.h"

#include "engine/core/registry.h"
#include "game/menus/difficulty_options.h"
#include "game/menus/graphics_settings.h"
#include "game/menus/in_game_options.h"
#include "game/menus/loading_show.h"
#include "game/menus/localization.h"
#include "game/menus/main_menu_buttons.h"
#include "game/menus/menu_clicks.h"
#include "game/menus/option_toggles.h"
#include "game/menus/scene_flow.h"

namespace game {

void registerMenuComponents(engine::ComponentRegistry& registry) {
  registry.add<ButtonClicks>();
  registry.add<soundEffectsMenu>();
  registry.add<Health>();
  registry.add<splashScreenStart>();
  registry.add<backToMenu>();
  registry.add<ClickPlayButton>();
  registry.add<ClickContinueButton>();
  registry.add<ClickContinueButton2>();
  registry.add<clickQuitButton>();
  registry.add<CheckingGDPR>();
  registry.add<clickOptionButtonIG>();
  registry.add<closeOptionMenuIG>();
  // Not a repeat of backToMenu above: the two class names differ only in the case of their first
  // letter.
  registry.add<BackToMenu>();
  registry.add<dropDownOptions>();
  registry.add<DiffEasyTextCheck>();
  // The shared base ExtremeForcedToggle is not added, because its key() is pure virtual and it
  // cannot be created; its concrete subclasses are.
  registry.add<FogOnOff>();
  registry.add<LocksOnOff>();
  registry.add<nightmareOnOff>();
  registry.add<ClickOnOffMusic>();
  registry.add<stopMusik>();
  registry.add<graphicsSettings>();
  registry.add<setGameQuality>();
  registry.add<LoadingShow>();
  registry.add<LocalizationText>();
  registry.add<LocalizationImage>();
  registry.add<ButtonMgr>();
}

}  // namespace game
