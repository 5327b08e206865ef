/*
 * Runs the blade's landing as one sequence: the lever is disabled, a waiting melon is cut, the
 * noise is made for the pursuer, and the lever comes back at the end. The lever's tag acts as the
 * lock for the whole run, and meloninPlace decides whether there is anything to cut.
 */
#include "game/pursuer/guillotine_trigger.h"

#include "engine/audio/audio_source.h"
#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "game/common/scene_access.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "game/pursuer/noise_marker.h"

namespace game {

namespace {
// The blade's thud: the superseded marker goes half a second later; an old one alone is removed
// and the thud leaves none.
constexpr noise::NoiseCall kBladeCall{.clearTimerSearch = true,
                                      .clearResetSafeTimer = false,
                                      .onlyOld = noise::OnlyOld::Remove,
                                      .removeReplacedLater = true};
}  // namespace

void giljotinTrigger::onTriggerEnter(engine::Collider& other) {
  if (other.object().compareTag(kBladeTag)) startSequence(bladeDown());
}

engine::Sequence giljotinTrigger::bladeDown() {
  // Taken away before the first wait, so the lever does not carry its tag while the sequence is
  // under way.
  spak->setTag(engine::Object::kUntagged);
  if (meloninPlace) {
    setActive(melon, false);
    setActive(deladMelon, true);
    setActive(keyShow, true);
    // Cleared so that later falls skip the cut until the flag is set again.
    meloninPlace = false;
    playSound();
  }
  co_await noise::makeNoise(*this, componentOn<EnemyAIMorga>(Morga), spawnObject, kBladeCall,
                            [this](const noise::Placement& placed) {
                              // The thud is tied to a Fresh placement; other outcomes play nothing
                              // here.
                              if (placed.how == noise::Placed::Fresh) playSound();
                            });
  // These 1.6 s start once the noise call has finished.
  co_await engine::wait(kLeverBack);
  spak->setTag(kLeverTag);
}

void giljotinTrigger::playSound() {
  componentOn<engine::AudioSource>(engine::Ref<engine::Object>(&object())).playOneShot(ObjectLjud);
}

void giljotinTrigger::fields(engine::Fields& f) {
  LH_FIELD(f, melon);
  LH_FIELD(f, deladMelon);
  LH_FIELD(f, Morga);
  LH_FIELD(f, spawnObject);
  LH_OPTIONAL(f, ParentObject);  // scene data the cut does not use
  LH_FIELD(f, ObjectLjud);
  LH_FIELD(f, touchGround);
  LH_FIELD(f, meloninPlace);
  LH_FIELD(f, spak);
  LH_FIELD(f, keyShow);
}

}  // namespace game
