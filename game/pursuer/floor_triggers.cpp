/*
 * Reacts to things entering trigger colliders, each handler first filtering by the other object's
 * tag or name. Two of them play a clip, one drops the floor and then removes itself, and one
 * attaches its object to a drawer.
 */
#include "game/pursuer/floor_triggers.h"

#include "engine/audio/audio_source.h"
#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/common/scene_access.h"
#include "game/pursuer/sound_effects.h"

namespace game {

namespace {
// The AudioSource must sit on the same object as the component; without one this throws instead of
// staying silent.
void playOnce(engine::Component& holder, const engine::SoundName& clip) {
  auto* source = holder.getComponent<engine::AudioSource>();
  if (!source)
    throw engine::MissingReference(std::string(holder.typeName()) + " needs an AudioSource on " + holder.name());
  source->playOneShot(clip);
}
}  // namespace

void onlySound::onTriggerEnter(engine::Collider& other) {
  if (other.object().compareTag("golv")) playOnce(*this, ObjectLjud);
}

void onlySound::fields(engine::Fields& f) { LH_FIELD(f, ObjectLjud); }

void boxFall::onTriggerEnter(engine::Collider& other) {
  if (other.object().compareTag("Terrain")) playOnce(*this, boxLjud);
}

void boxFall::fields(engine::Fields& f) { LH_FIELD(f, boxLjud); }

void triggerFallFloor::onTriggerEnter(engine::Collider& other) {
  if (!other.object().compareTag("Player")) return;
  // Kinematic bodies ignore gravity, so clearing the flag is what lets the boards fall.
  for (auto* bit : {&bit1, &bit2, &bit3, &bit4}) componentOn<engine::Rigidbody>(*bit).isKinematic = false;
  writeField(*placePlankTrigger, "placePlanka", "holeOpen", true);
  componentOn<soundEffects>(soundHolder).playerFallFloor();
  // Destroying the trigger comes last, after its references have been used, and keeps the floor
  // from breaking twice.
  destroy(&object());
}

void triggerFallFloor::fields(engine::Fields& f) {
  LH_FIELD(f, bit1);
  LH_FIELD(f, bit2);
  LH_FIELD(f, bit3);
  LH_FIELD(f, bit4);
  LH_FIELD(f, soundHolder);
  LH_FIELD(f, placePlankTrigger);
}

void objectIsMoving::onTriggerEnter(engine::Collider& other) {
  engine::Object& drawer = other.object();
  // As a child it follows the drawer's movement. The names must match exactly, and nothing here
  // detaches it again.
  if (drawer.name() == "ByroLoda" || drawer.name() == "Loda") object().setParent(&drawer);
}

}  // namespace game
