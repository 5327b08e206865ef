/*
 * Turns a button click into the unlocking of a door, provided the player stands in a trigger zone.
 * The zone's component keeps one flag up to date on enter and exit; the button's component reads
 * it at the moment of the click and either opens the lock or starts the timed message. Clicks
 * count only after start has added the listener.
 */
#include "game/interaction/remote_lock.h"

#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "game/common/scene_access.h"
#include "game/pursuer/sound_effects.h"

namespace game {

void remoteLocktrigger::onTriggerEnter(engine::Collider& other) {
  if (other.object().tag() == "Player") playerNearDoorLock = true;
}

void remoteLocktrigger::onTriggerExit(engine::Collider& other) {
  if (other.object().tag() == "Player") playerNearDoorLock = false;
}

void remoteLocktrigger::fields(engine::Fields& f) { LH_FIELD(f, playerNearDoorLock); }

void remoteTextScript::fields(engine::Fields& f) {
  LH_FIELD(f, needToGetCloserText);
  clockFields(f);
}

void UseRemote::start() {
  // The listener tests this Ref first, so a click arriving after the component is gone does
  // nothing.
  engine::Ref<engine::Component> self(this);
  btn1->addClickListener([self, this] {
    if (self) TaskOnClick();
  });
}

void UseRemote::TaskOnClick() {
  if (!componentOn<remoteLocktrigger>(doorLock).playerNearDoorLock) {
    // Once the door is unlocked, a click from afar shows no message.
    if (!doorUnlocked) componentOn<remoteTextScript>(remoteTextHolder).startText();
  } else if (!doorUnlocked) {
    doorUnlocked = true;
    // From now on an ordinary closed small door.
    door->setTag("smalldoorClosed");
    doorLockOpen->setActive(true);
    doorLockClosed->setActive(false);
    doorLockCollider->setActive(false);
    lockSound->setActive(true);
    engine::Material& glow = componentOn<engine::MeshRenderer>(lamp).material();
    glow.color = {0, 1, 0, 1};
    // A lamp with black emission stays without glow.
    if (glow.emission.r > 0 || glow.emission.g > 0 || glow.emission.b > 0) glow.emission = {0, 0.6f, 0, 1};
  }
  // Reached on both branches: a click sounds even when nothing opens.
  componentOn<soundEffects>(soundHolder).clickRemote();
}

void UseRemote::fields(engine::Fields& f) {
  LH_FIELD(f, doorLock);
  LH_FIELD(f, lamp);
  LH_FIELD(f, doorLockCollider);
  LH_FIELD(f, lockSound);
  LH_FIELD(f, door);
  LH_FIELD(f, doorLockOpen);
  LH_FIELD(f, doorLockClosed);
  LH_FIELD(f, soundHolder);
  LH_FIELD(f, needToGetCloserText);
  LH_FIELD(f, remoteTextHolder);
  LH_FIELD(f, doorUnlocked);
  LH_FIELD(f, btn1);
  LH_METHOD(f, TaskOnClick);
}

}  // namespace game
