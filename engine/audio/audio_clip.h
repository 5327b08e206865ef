#pragma once
// Decoded sound: mono samples in -1..1 at a sample rate. WAV files of any common PCM layout and
// synthesised recipes both end up in this one form, which every backend accepts.
#include <cstddef>
#include <vector>

namespace engine {

struct AudioClip {
  int sampleRate = 22050;
  std::vector<float> samples;

  float length() const {
    return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0.0f;
  }
  float peak() const;
};

}  // namespace engine
