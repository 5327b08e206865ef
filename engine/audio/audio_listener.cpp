/*
 * Registers each listener with the audio system on awake, if one exists.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"
#include "engine/core/world.h"

namespace engine {

void AudioListener::awake() {
  if (auto* s = world().system<AudioSystem>()) s->addListener(*this);
}

}  // namespace engine
