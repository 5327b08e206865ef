#pragma once
// RIFF/WAVE decoding: PCM 8, 16, 24 and 32 bit, 32-bit float, plain or "extensible" headers,
// any channel count (mixed down to mono).
#include <cstdint>
#include <span>
#include <stdexcept>

#include "engine/audio/audio_clip.h"

namespace engine {

struct AudioFileError : std::runtime_error {
  explicit AudioFileError(const std::string& what) : std::runtime_error(what) {}
};

// Throws AudioFileError for anything it cannot read, and for a float sample that is NaN or
// infinite (a broken file); finite samples beyond -1..1 are clipped.
AudioClip decodeWav(std::span<const std::uint8_t> bytes);

}  // namespace engine
