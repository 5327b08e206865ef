/*
 * Turns the player's step into a noise call. The trigger hands itself, the pursuer found through
 * Morga and the marker template to makeNoise(), which runs as a sequence and reports back through
 * the callback that plays the creak. The other component gives a marker its limited life.
 */
#include "game/pursuer/morga_hear.h"

#include "engine/audio/audio_source.h"
#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "game/common/scene_access.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "game/pursuer/noise_marker.h"

namespace game {

void MorgaHear::onTriggerEnter(engine::Collider& other) {
  if (!other.object().compareTag("Player")) return;
  auto& pursuer = componentOn<EnemyAIMorga>(Morga);
  // A creak leaves her search timers alone and keeps a replaced marker until her patrol clears it.
  const noise::NoiseCall call{.clearTimerSearch = false,
                              .clearResetSafeTimer = false,
                              .onlyOld = noise::OnlyOld::Remove,
                              .removeReplacedLater = false};
  startSequence(noise::makeNoise(*this, pursuer, spawnObject, call, [this](const noise::Placement& placed) {
    // A call that placed no marker stays silent.
    if (!placed.marker) return;
    auto* source = getComponent<engine::AudioSource>();
    if (!source) throw engine::MissingReference("MorgaHear needs an AudioSource on " + name());
    source->playOneShot(PlayerLjud);
  }));
}

void MorgaHear::fields(engine::Fields& f) {
  LH_FIELD(f, Morga);
  LH_FIELD(f, spawnObject);
  LH_FIELD(f, PlayerLjud);
}

void destroyTempNav::awake() { destroy(&object(), kLifetime); }

}  // namespace game
