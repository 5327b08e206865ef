#pragma once
#include <memory>

#include "engine/audio/audio_backend.h"

namespace engine {

// The OpenAL Soft backend on the default device, or nullptr (after one log line) when there is
// no device or it cannot be opened: no sound is not an error.
std::unique_ptr<AudioBackend> openOpenALBackend();

}  // namespace engine
