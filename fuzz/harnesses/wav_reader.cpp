// WAV files: any bytes decode or end in AudioFileError. A decoded clip has a sample rate and,
// as every clip, samples in -1..1 (a NaN or a loud float sample would poison the mixer).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>

#include "engine/audio/wav_reader.h"
#include "fuzz/support/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    engine::AudioClip clip = engine::decodeWav(std::span<const std::uint8_t>(data, size));
    LH_FUZZ_CHECK(clip.sampleRate > 0, "a decoded clip without a sample rate");
    for (float s : clip.samples) {
      if (!(s >= -1.0f && s <= 1.0f)) std::fprintf(stderr, "sample %g\n", static_cast<double>(s));
      LH_FUZZ_CHECK(s >= -1.0f && s <= 1.0f, "a decoded sample is outside -1..1 or not a number");
    }
  } catch (const engine::AudioFileError& e) {
    fuzzing::noteRefused(e);  // not a file the reader takes: the sound library warns once and plays silence.
  }
  return 0;
}
