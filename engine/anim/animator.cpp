/*
 * Restarts playback from defaultState on each enabling.
 */
#include "engine/anim/animator.h"

#include "engine/anim/clip_codec.h"

namespace engine {

void Animator::fields(Fields& f) {
  f("states", clips_);
  f("defaultState", defaultState);
}

void Animator::onEnable() {
  stop();
  // Without a default state, no earlier state's name is left behind.
  lastPlayed_.clear();
  if (!defaultState.empty()) play(defaultState);
}

}  // namespace engine
