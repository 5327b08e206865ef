/*
 * Moves the quality choice between the drop-down, the renderer and the stored settings;
 * setGameQuality applies the stored choice when it awakes.
 */
#include "game/menus/graphics_settings.h"

#include "engine/core/fields.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/ui/dropdown.h"
#include "game/common/game_settings.h"
#include "game/common/quality_setting.h"

namespace game {

void graphicsSettings::start() {
  const int level = settingsOf(world()).engineQualityLevel();
  // A negative level leaves the drop-down where it is.
  if (level >= 0) dropdownOptions->setValue(level);
}

void graphicsSettings::SetQuality(int position) {
  auto stored = GameSettings::storedGraphicsFor(position);
  if (!stored) return;
  // The renderer takes the position itself, the settings the converted value. Without a renderer
  // the choice is still stored.
  if (auto* render = engine::renderOf(world())) render->setQualityLevel(position);
  settingsOf(world()).setGraphSettings(*stored);
}

void graphicsSettings::fields(engine::Fields& f) {
  LH_FIELD(f, dropdownOptions);
  // The drop-down's change handler: its scene target calls with no argument.
  f.method("SetQuality", [this] { SetQuality(dropdownOptions->value()); });
}

void setGameQuality::awake() { applyStoredQualityLevel(world()); }

}  // namespace game
