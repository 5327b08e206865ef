/*
 * Finds the pursuer by object name, then by component; if either is absent the list stays empty. A
 * disabled component still gives its line, marked as such.
 */
#include "app/debug_overlay.h"

#include "engine/core/world.h"
#include "game/pursuer/enemy_ai_morga.h"

namespace app {

std::vector<std::string> debugOverlayLines(engine::World& world) {
  std::vector<std::string> lines;
  if (engine::Object* morga = world.scene().find("MorgaParent"))
    if (auto* ai = morga->getComponent<game::EnemyAIMorga>())
      lines.push_back("Morga: " + ai->situationLine() + (ai->enabled() ? "" : " (logic off)"));
  return lines;
}

}  // namespace app
