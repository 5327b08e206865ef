/*
 * Binds the clips and playback methods to the field list, and starts the default clip on enabling
 * unless its name is empty.
 */
#include "engine/anim/animation.h"

#include "engine/anim/clip_codec.h"

namespace engine {

void Animation::fields(Fields& f) {
  f("clips", clips_);
  f("clip", clip);
  f("playAutomatically", playAutomatically);
  f.method("play", [this] { play(); });
  f.method("stop", [this] { stop(); });
}

void Animation::onEnable() {
  if (playAutomatically && !clip.empty()) play(clip);
}

}  // namespace engine
