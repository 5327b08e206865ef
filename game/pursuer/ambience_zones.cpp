/*
 * Reacts only to the player entering a zone. One kind sets fade flags on two sound objects and
 * then calls a hook that a subclass can fill; the other shows an object and leaves a timed
 * sequence to hide it.
 */
#include "game/pursuer/ambience_zones.h"

#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "game/common/scene_access.h"

namespace game {

namespace {
// The ambience faders belong to the day cycle, a layer above: written by name.
constexpr const char* kFader = "backgroundSound";
}  // namespace

void AmbienceCrossFade::onTriggerEnter(engine::Collider& other) {
  if (!isPlayer(other)) return;
  writeField(*Sound1, kFader, "fadeDown", true);
  writeField(*Sound2, kFader, "fadeUp", true);
  afterCrossFade();
}

void AmbienceCrossFade::fields(engine::Fields& f) {
  LH_FIELD(f, Sound1);
  LH_FIELD(f, Sound2);
}

void fadeBGsoundsBR::fields(engine::Fields& f) {
  // The base lists Sound1 and Sound2; without this call they would be left out of this class's
  // fields.
  AmbienceCrossFade::fields(f);
  LH_FIELD(f, landSoundTrigger);
}

void triggerForestSound::onTriggerEnter(engine::Collider& other) {
  if (!isPlayer(other)) return;
  setActive(soundHolder, true);
  startSequence(hideLater());
}

engine::Sequence triggerForestSound::hideLater() {
  co_await engine::wait(kSeconds);
  setActive(soundHolder, false);
}

void triggerForestSound::fields(engine::Fields& f) { LH_FIELD(f, soundHolder); }

}  // namespace game
