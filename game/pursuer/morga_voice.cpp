/*
 * Plays her footsteps and her voice on request. Nothing here keeps time: step(), startMorgaSound()
 * and morgaSkrattar() are registered by name, and the hunt sends one of the last two as a message
 * when a search ends. sourceOn() finds the AudioSource for the methods that need one.
 */
#include "game/pursuer/morga_voice.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/fields.h"
#include "engine/core/random.h"

namespace game {

namespace {
engine::AudioSource& sourceOn(engine::Component& holder) {
  auto* source = holder.getComponent<engine::AudioSource>();
  if (!source)
    throw engine::MissingReference(std::string(holder.typeName()) + " needs an AudioSource on " + holder.name());
  return *source;
}
}  // namespace

void MorgaFootstep::step() {
  const auto& clips = walkGrus ? footstepGrusMorga : footstepMorga;
  if (clips.empty()) return;
  sourceOn(*this).playOneShot(random().pick(clips));
}

void MorgaFootstep::fields(engine::Fields& f) {
  LH_FIELD(f, footstepMorga);
  LH_FIELD(f, footstepGrusMorga);
  LH_FIELD(f, walkGrus);
  LH_METHOD(f, step);
}

void MorgaSounds::startMorgaSound() {
  // Tested before sourceOn(), so an empty list returns quietly even where a lacking AudioSource
  // would throw.
  if (Mlaugh.empty()) return;
  engine::AudioSource& source = sourceOn(*this);
  source.clip = random().pick(Mlaugh);
  source.play();
}

void MorgaSounds::morgaSkrattar() { engine::AudioSystem::of(world()).playClipAtPoint(skratt, transform().position()); }

void MorgaSounds::fields(engine::Fields& f) {
  LH_FIELD(f, Mlaugh);
  LH_FIELD(f, skratt);
  LH_METHOD(f, startMorgaSound);
  LH_METHOD(f, morgaSkrattar);
}

}  // namespace game
