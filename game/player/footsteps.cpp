/*
 * Plays footstep sounds and runs the head-bob clip that matches the day. walk() and stopwalk()
 * control the clip, while step() picks a random sound for the current ground. Both walk() and
 * step() depend on isWalking, which FPSControllerNEW refreshes at each fixed step.
 */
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
  LH_FIELD(f, footstepConcrete);
  LH_FIELD(f, footstepConcreteSticky);
  LH_FIELD(f, footstepGrus);
  LH_FIELD(f, isWalking);
  LH_FIELD(f, walkGrus);
  LH_FIELD(f, headBob);
  LH_FIELD(f, day2);
  LH_FIELD(f, day3);
  LH_METHOD(f, walk);
  LH_METHOD(f, stopwalk);
  LH_METHOD(f, step);
}

void Footsteps::walk() {
  auto& anim = componentOn<engine::Animation>(headBob);
  // The hurt clip plays on the same Animation, so the bob is neither started nor stopped until it
  // ends.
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
  // Gravel comes before nightmare mode: with both set, the footstepGrus sounds are used.
  if (walkGrus)
    clips = &footstepGrus;
  else if (settingsOf(world()).nightMareOnOff() == 1)
    clips = &footstepConcreteSticky;
  // A surface without sounds stays silent, and pick() is never given an empty list.
  if (clips->empty()) return;
  audioSource().playOneShot(random().pick(*clips));
}

engine::AudioSource& Footsteps::audioSource() const {
  auto* source = getComponent<engine::AudioSource>();
  if (!source) throw engine::MissingReference("Footsteps needs an AudioSource on " + name());
  return *source;
}

}  // namespace game
