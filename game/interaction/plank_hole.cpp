/*
 * Keeps the ghost plank, the place button and PickUp's plankaHighlighted in step with the player
 * standing in the zone and holding the plank. Laying it is left to PickUp, which does so only
 * while that flag is set.
 */
#include "game/interaction/plank_hole.h"

#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "game/common/scene_access.h"
#include "game/interaction/pick_up.h"

namespace game {

void placePlanka::highlightWhileHeld() {
  PickUp& hand = componentOn<PickUp>(holdingPlanka);
  if (hand.have("planka")) {
    highlightPlanka->setActive(true);
    hand.plankaHighlighted = true;
    PlaceButton->setActive(true);
  } else {
    // The button is left alone here: PickUp hides it when the plank is dropped or laid.
    highlightPlanka->setActive(false);
    hand.plankaHighlighted = false;
  }
}

void placePlanka::onTriggerEnter(engine::Collider& other) {
  if (!isPlayer(other)) return;
  highlightWhileHeld();
  if (componentOn<PickUp>(holdingPlanka).have("planka")) return;
  if (findWithTag("plankawalk") && holeOpen && !startText) {
    // Set before the wait, so coming back in meanwhile starts no second hint.
    startText = true;
    startSequence(textTimer());
  }
}

void placePlanka::onTriggerStay(engine::Collider& other) {
  if (isPlayer(other)) highlightWhileHeld();
}

void placePlanka::onTriggerExit(engine::Collider& other) {
  if (!isPlayer(other)) return;
  highlightPlanka->setActive(false);
  componentOn<PickUp>(holdingPlanka).plankaHighlighted = false;
  PlaceButton->setActive(false);
}

// The text shows from 3 s to 6 s after entry, even if he leaves the zone.
engine::Sequence placePlanka::textTimer() {
  co_await engine::wait(kHintDelay);
  text->setActive(true);
  co_await engine::wait(kHintShown);
  text->setActive(false);
}

void placePlanka::fields(engine::Fields& f) {
  LH_FIELD(f, holdingPlanka);
  LH_FIELD(f, highlightPlanka);
  LH_FIELD(f, holeOpen);
  LH_FIELD(f, startText);
  LH_FIELD(f, PlaceButton);
  LH_FIELD(f, text);
}

}  // namespace game
