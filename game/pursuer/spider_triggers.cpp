/*
 * Turns collider contacts into state changes on one shared spider. Contacts with the player set or
 * clear its hunt flag, swap the start volume for the large one, or deliver the bite; contacts with
 * the spider mark its arrival at a stop on the way home. An escape therefore runs from zone entry
 * through the hunt to the back-off point and the nest. Arrival at the nest puts the starting set
 * of volumes back, so the next entry can begin a hunt again.
 */
#include "game/pursuer/spider_triggers.h"

#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "game/common/scene_access.h"
#include "game/pursuer/spider_controll.h"

namespace game {

namespace {
bool tagged(const engine::Collider& collider, const char* tag) { return collider.object().compareTag(tag); }
}  // namespace

spiderControll& SpiderVolume::spider() const { return componentOn<spiderControll>(Spider); }

// Called from start() of the two points, so the collider it hands over must sit on the same object
// as the component.
void SpiderVolume::keepTheBiteOut() {
  auto* own = object().getComponent<engine::Collider>();
  if (!own) throw engine::MissingReference(object().name() + " has no volume");
  spider().keepBiteOutOf(*own);
}

void spiderTrigger::onTriggerEnter(engine::Collider& other) {
  if (!tagged(other, "Player")) return;
  spiderControll& s = spider();
  // Once the bite flag is set, walking in again does not restart the hunt.
  if (!s.SpiderBitePlayer) s.huntPlayer = true;
}

void spiderTrigger::onTriggerExit(engine::Collider& other) {
  if (tagged(other, "Player")) spider().playerLeftZone(*spiderbackOfPoint);
}

void spiderTrigger::fields(engine::Fields& f) {
  LH_FIELD(f, Spider);
  LH_FIELD(f, spiderbackOfPoint);
}

void spiderHuntPlayer::onTriggerEnter(engine::Collider& other) {
  // The tag is tested first, so a collider other than the player's returns before the spider is
  // looked up.
  if (!tagged(other, "Player") || spider().SpiderBitePlayer) return;
  setActive(largeTrigger, true);
  setActive(startTrigger, false);
}

void spiderHuntPlayer::fields(engine::Fields& f) {
  LH_FIELD(f, Spider);
  LH_FIELD(f, largeTrigger);
  LH_FIELD(f, startTrigger);
}

void spiderHitPlayer::onTriggerEnter(engine::Collider& other) {
  if (!tagged(other, "Player")) return;
  spiderControll& s = spider();
  // Cleared before playerDead(), which therefore runs with the hunt already over.
  s.huntPlayer = false;
  s.playerDead();
  // The player's side of the capture: he turns to the spider and the day ends.
  writeField(*Player, "playerCaught", "spiderBitePlayer", true);
}

void spiderHitPlayer::fields(engine::Fields& f) {
  LH_FIELD(f, Spider);
  LH_FIELD(f, Player);
}

void playerLeaveSpider::onTriggerEnter(engine::Collider& other) {
  if (tagged(other, "Player")) spider().playerLeftZone(*spiderbackOfPoint);
}

void playerLeaveSpider::fields(engine::Fields& f) {
  LH_FIELD(f, Spider);
  LH_FIELD(f, SpiderTrigger1);
  LH_FIELD(f, SpiderTrigger2);
  LH_FIELD(f, spiderbackOfPoint);
}

void SpiderBackoff::onTriggerEnter(engine::Collider& other) {
  if (!tagged(other, "Spider")) return;
  spiderControll& s = spider();
  s.spiderResetNow = false;
  s.spiderBackoff = true;
  s.foodTime = false;
  s.idle();
  // The point switches itself off last, so one arrival is handled once, until something switches
  // the point on again.
  object().setActive(false);
}

void SpiderBackoff::fields(engine::Fields& f) { LH_FIELD(f, Spider); }

void resetSpider::onTriggerEnter(engine::Collider& other) {
  if (!tagged(other, "Spider")) return;
  spiderControll& s = spider();
  s.spiderInNest = true;
  s.spiderRunToNest = false;
  s.foodTime = false;
  s.idle();
  setActive(SpiderTrigger1, true);
  setActive(SpiderTrigger2, false);
  // Switched off here as well, which also covers a spider that reached the nest without touching
  // the back-off point.
  setActive(spiderbackOfPoint, false);
}

void resetSpider::fields(engine::Fields& f) {
  LH_FIELD(f, Spider);
  LH_FIELD(f, SpiderTrigger1);
  LH_FIELD(f, SpiderTrigger2);
  LH_FIELD(f, spiderbackOfPoint);
}

}  // namespace game
