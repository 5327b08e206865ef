/*
 * Renders a recipe by adding its notes into one mono buffer, then scaling and clamping that buffer
 * once. Each note sends its oscillator through the lowpass, the highpass, the envelope, the
 * tremolo and the pulse gate. Filters and phase start afresh for each note, while the noise source
 * belongs to the layer and runs on, so repeats of a noise layer differ from one another.
 */
#include "engine/audio/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Small, fast and the same everywhere: the noise must not depend on the standard library.
class NoiseSource {
 public:
  // A zero state would stay zero through the shifts and xors of next(), so a zero seed is
  // replaced.
  explicit NoiseSource(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  float next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }

 private:
  std::uint32_t state_;
};

class OnePole {
 public:
  // The share of the gap to the input closed per sample: 1000 Hz at 22050 Hz gives 1 -
  // exp(-0.285), about 0.25. A cut-off of 0 gives 1, where the output equals the input.
  OnePole(float cutoffHz, int sampleRate)
      : a_(cutoffHz > 0 ? static_cast<float>(1.0 - std::exp(-kTwoPi * cutoffHz / sampleRate)) : 1.0f) {}
  float lowpass(float x) { return y_ += a_ * (x - y_); }

 private:
  float a_;
  float y_ = 0;
};

// Expects phase within 0..1, one cycle; the square and triangle branches rely on it. Noise ignores
// the phase.
float oscillator(Waveform wave, double phase, NoiseSource& noise) {
  switch (wave) {
    case Waveform::Sine:
      return static_cast<float>(std::sin(kTwoPi * phase));
    case Waveform::Square:
      return phase < 0.5 ? 1.0f : -1.0f;
    case Waveform::Triangle:
      return static_cast<float>(phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase);
    case Waveform::Saw:
      return static_cast<float>(2 * phase - 1);
    case Waveform::Noise:
      return noise.next();
  }
  return 0;
}

// Attack to 1, decay to the sustain level, and a release ramp into the note's end.
float envelope(const SoundLayer& l, float t) {
  // The tests also guard the divisions: t starts at 0, so an attack or decay of 0 never reaches
  // its own branch. Without a decay the level holds at 1, whatever the sustain.
  float level;
  if (t < l.attack)
    level = t / l.attack;
  else if (t < l.attack + l.decay)
    level = 1 - (1 - l.sustain) * (t - l.attack) / l.decay;
  else
    level = l.decay > 0 ? l.sustain : 1.0f;
  // Multiplied in, so on a short note it also fades an unfinished attack. With duration 0.5 and
  // release 0.02, the factor at 0.49 s is 0.5.
  if (l.release > 0) level *= std::clamp((l.duration - t) / l.release, 0.0f, 1.0f);
  return level;
}

float frequencyAt(const SoundLayer& l, float noteFreq, float progress) {
  // The sweep is kept as a ratio, so repeats at other pitches bend alike: with freq 440 and
  // freqEnd 220, a note at 262 ends at 131.
  float endFreq = l.freqEnd < 0 ? noteFreq : noteFreq * (l.freq > 0 ? l.freqEnd / l.freq : 1.0f);
  if (endFreq == noteFreq) return noteFreq;
  // A ratio needs both ends above zero; a sweep to or from 0 Hz falls through to the linear form.
  if (l.exponentialSweep && noteFreq > 0 && endFreq > 0) return noteFreq * std::pow(endFreq / noteFreq, progress);
  return noteFreq + (endFreq - noteFreq) * progress;
}

void renderNote(const SoundLayer& l, float noteFreq, float startTime, int sampleRate, NoiseSource& noise,
                std::vector<float>& out) {
  const std::size_t first = static_cast<std::size_t>(std::lround(startTime * sampleRate));
  const std::size_t count = static_cast<std::size_t>(std::lround(l.duration * sampleRate));
  OnePole low(l.lowpass, sampleRate), high(l.highpass, sampleRate);
  double phase = 0;
  // The second test cuts a note at the clip's end and skips one that starts beyond it.
  for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
    float t = static_cast<float>(i) / static_cast<float>(sampleRate);
    float progress = l.duration > 0 ? t / l.duration : 0.0f;
    float x = oscillator(l.wave, phase, noise);
    // Phase is accumulated rather than computed from t, so a sweep changes pitch without jumps in
    // the wave. The next line drops whole cycles, as oscillator() needs.
    phase += frequencyAt(l, noteFreq, progress) / sampleRate;
    phase -= std::floor(phase);
    if (l.lowpass > 0) x = low.lowpass(x);
    // The highpass is the signal minus its own lowpassed part.
    if (l.highpass > 0) x -= high.lowpass(x);
    float amp = l.gain * envelope(l, t);
    if (l.tremoloRate > 0)
      amp *= 1 - l.tremoloDepth * 0.5f * (1 - static_cast<float>(std::cos(kTwoPi * l.tremoloRate * t)));
    // The fraction is the place within the current pulse: at rate 30 and duty 0.4, the first 13 ms
    // or so of each 33 ms sound.
    if (l.pulseRate > 0 && std::fmod(t * l.pulseRate, 1.0f) >= l.pulseDuty) amp = 0;
    out[first + i] += x * amp;
  }
}

}  // namespace

AudioClip synthesize(const SoundRecipe& recipe) {
  AudioClip clip;
  clip.sampleRate = recipe.sampleRate;
  // Never longer than the game plays, whatever a recipe built in code asks for.
  const float seconds = std::clamp(recipe.duration(), 0.0f, kMaxSoundSeconds);
  clip.samples.assign(static_cast<std::size_t>(std::lround(seconds * float(recipe.sampleRate))), 0.0f);
  for (std::size_t li = 0; li < recipe.layers.size(); ++li) {
    const SoundLayer& l = recipe.layers[li];
    // The layer index enters the seed so that noise layers of one recipe differ; the unsigned
    // arithmetic wraps by definition.
    NoiseSource noise(recipe.seed * 2654435761u + static_cast<std::uint32_t>(li) * 40503u);
    for (int n = 0; n < l.repeatCount; ++n) {
      float freq = l.repeatFreqs.empty() ? l.freq : l.repeatFreqs[static_cast<std::size_t>(n) % l.repeatFreqs.size()];
      // Noise has no pitch, so a zero freq silences it only when it comes from the repeat list.
      bool rest = freq <= 0 && (l.wave != Waveform::Noise || !l.repeatFreqs.empty());
      if (rest) continue;
      renderNote(l, freq, l.start + l.repeatInterval * static_cast<float>(n), recipe.sampleRate, noise, clip.samples);
    }
  }
  float scale = recipe.gain;
  if (recipe.normalize > 0) {
    // Gain is in the peak too and cancels out: with normalize on, the loudest sample lands on that
    // value whatever the gain. A silent clip or a zero gain skips the division.
    float peak = clip.peak() * recipe.gain;
    if (peak > 0) scale = recipe.gain * recipe.normalize / peak;
  }
  for (float& s : clip.samples) s = std::clamp(s * scale, -1.0f, 1.0f);
  return clip;
}

}  // namespace engine
