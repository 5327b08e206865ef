#include "game/player/footsteps.h"

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "game/common/game_settings.h"
#include "game/common/scene_access.h"
#include "game/player/head_bob.h"

namespace game {

void Footsteps::fields(engine::Fields& f) {
  f("footstepConcrete", footstepConcrete);
  f("footstepConcreteSticky", footstepConcreteSticky);
  f("footstepGrus", footstepGrus);
  f("isWalking", isWalking);
  f("walkGrus", walkGrus);
  f("headBob", headBob);
  f("day2", day2);
  f("day3", day3);
  f.method("walk", [this] { walk(); });
  f.method("stopwalk", [this] { stopwalk(); });
  f.method("step", [this] { step(); });
}

void Footsteps::walk() {
  auto& anim = componentOn<engine::Animation>(headBob);
  if (anim.isPlaying(kPlayerHurtClip)) return;
  if (isWalking)
    anim.play(headBobClip(day2, day3));
  else
    anim.stop(headBobClip(day2, day3));
}

void Footsteps::stopwalk() {
  audioSource().stop();
  componentOn<engine::Animation>(headBob).stop(headBobClip(day2, day3));
}

void Footsteps::step() {
  if (!isWalking) return;
  const std::vector<engine::SoundName>* clips = &footstepConcrete;
  if (walkGrus)
    clips = &footstepGrus;
  else if (settingsOf(world()).nightMareOnOff() == 1)
    clips = &footstepConcreteSticky;
  if (clips->empty()) return;
  audioSource().playOneShot(random().pick(*clips));
}

engine::AudioSource& Footsteps::audioSource() const {
  auto* source = getComponent<engine::AudioSource>();
  if (!source) throw engine::MissingReference("Footsteps needs an AudioSource on " + name());
  return *source;
}

}  // namespace game
