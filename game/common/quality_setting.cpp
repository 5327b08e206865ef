/*
 * Passes the stored graphics choice, translated to an engine level, to the world's renderer.
 */
#include "game/common/quality_setting.h"

#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "game/common/game_settings.h"

namespace game {

void applyStoredQualityLevel(engine::World& world) {
  auto* render = engine::renderOf(world);
  // settingsOf() throws without a store, so that case leaves first.
  if (!render || !world.settings()) return;
  int level = settingsOf(world).engineQualityLevel();
  if (level >= 0) render->setQualityLevel(level);
}

}  // namespace game
