/*
 * Rings a clock and calls the pursuer when the player enters a trigger. The trigger raises
 * startKlock on the ringer and starts the noise sequence itself; the ringer picks the flag up in
 * its update, then plays the sound and the clip.
 */
#include "game/pursuer/wall_clock.h"

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "game/common/scene_access.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "game/pursuer/noise_marker.h"

namespace game {

void klockaTrigger::onTriggerEnter(engine::Collider& other) {
  if (!other.object().compareTag("Player")) return;
  auto& pursuer = componentOn<EnemyAIMorga>(Morga);
  componentOn<klockaRinger>(ljudHolder).startKlock = true;
  // The call asks for OnlyOld::Remove and leaves the other three options off.
  const noise::NoiseCall call{.clearTimerSearch = false,
                              .clearResetSafeTimer = false,
                              .onlyOld = noise::OnlyOld::Remove,
                              .removeReplacedLater = false};
  startSequence(noise::makeNoise(*this, pursuer, spawnObject, call));
}

void klockaTrigger::fields(engine::Fields& f) {
  LH_FIELD(f, Morga);
  LH_FIELD(f, spawnObject);
  LH_FIELD(f, ljudHolder);
}

void klockaRinger::update() {
  if (!startKlock) return;
  // Cleared before the lookups, so a missing component throws once per ring and not every frame.
  // Several entries before one update give a single ring.
  startKlock = false;
  auto* source = getComponent<engine::AudioSource>();
  if (!source) throw engine::MissingReference("klockaRinger needs an AudioSource on " + name());
  source->playOneShot(klockljud);
  // The search takes in the children, so the animated part may be a child of the object that
  // carries the sound.
  auto* clock = object().getComponentInChildren<engine::Animation>();
  if (!clock) throw engine::MissingReference("klockaRinger: no Animation on " + name() + " to ring");
  clock->play(kRingClip);
}

void klockaRinger::fields(engine::Fields& f) {
  LH_FIELD(f, startKlock);
  LH_FIELD(f, klockljud);
}

}  // namespace game
