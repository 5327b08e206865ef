/*
 * Switches the three buttons off on every stay callback from an object tagged Player, so one shown
 * meanwhile goes again; leaving the volume does not bring them back.
 */
#include "game/escape/inactivate_buttons.h"

#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "game/common/scene_access.h"

namespace game {

void inactivateButtons::onTriggerStay(engine::Collider& other) {
  if (!other.object().compareTag("Player")) return;
  for (auto* off : {&forwardButton, &backButton, &startButton}) setActive(*off, false);
}

void inactivateButtons::fields(engine::Fields& f) {
  LH_FIELD(f, forwardButton);
  LH_FIELD(f, backButton);
  LH_FIELD(f, startButton);
}

}  // namespace game
