/*
 * Passes the player's entering and leaving of crawl spaces on to EnemyAIMorga as flags, and shows
 * or hides the crouch button to match. The hole and the duct share crawlIn() and crawlOut(), which
 * must stay mirror images, or a flag outlives the visit.
 */
#include "game/player/crawl_zones.h"

#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "game/common/scene_access.h"
#include "game/pursuer/enemy_ai_morga.h"

namespace game {

void CrawlSpaceZone::crawlIn() {
  EnemyAIMorga& her = componentOn<EnemyAIMorga>(morga);
  her.playerInHole = true;
  her.playerHiding = true;
  // Drops a sighting already made. crawlOut() does not restore it, so she has to see him anew.
  her.seePlayer = false;
  setActive(crouchButton, false);
}

void CrawlSpaceZone::crawlOut() {
  EnemyAIMorga& her = componentOn<EnemyAIMorga>(morga);
  her.playerInHole = false;
  her.playerHiding = false;
  setActive(crouchButton, true);
}

void CrawlSpaceZone::fields(engine::Fields& f) {
  LH_FIELD(f, morga);
  LH_FIELD(f, morgaEyes);
  LH_FIELD(f, crouchButton);
}

void crawlHoleTrigger::onTriggerStay(engine::Collider& other) {
  if (isPlayer(other)) crawlIn();
}

void crawlHoleTrigger::onTriggerExit(engine::Collider& other) {
  if (isPlayer(other)) crawlOut();
}

// Runs once on entry, unlike the hole's stay handler; her eyes stay off until the exit handler
// switches them on.
void crawlVentilTrumma::onTriggerEnter(engine::Collider& other) {
  if (!isPlayer(other)) return;
  crawlIn();
  setActive(morgaEyes, false);
}

void crawlVentilTrumma::onTriggerExit(engine::Collider& other) {
  if (!isPlayer(other)) return;
  crawlOut();
  setActive(morgaEyes, true);
}

void hideCrouchButton::onTriggerEnter(engine::Collider& other) {
  if (isPlayer(other)) setActive(crouchButton, false);
}

void hideCrouchButton::onTriggerExit(engine::Collider& other) {
  if (isPlayer(other)) setActive(crouchButton, true);
}

void hideCrouchButton::fields(engine::Fields& f) { LH_FIELD(f, crouchButton); }

}  // namespace game
