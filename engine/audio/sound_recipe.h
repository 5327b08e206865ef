#pragma once
// A sound described as layers of simple oscillators, synthesised when it is first needed:
// content/sounds/NAME.json. The same recipe always gives the same samples.
//
//   {"sampleRate": 22050, "length": 0.5, "gain": 1, "normalize": 0.9, "seed": 7,
//    "layers": [
//      {"wave": "noise", "start": 0, "duration": 0.12, "gain": 0.8,
//       "attack": 0.002, "decay": 0.06, "sustain": 0.2, "release": 0.04,
//       "lowpass": 900, "highpass": 80},
//      {"wave": "sine", "freq": 90, "freqEnd": 45, "sweep": "exp", "duration": 0.3,
//       "tremolo": {"rate": 6, "depth": 0.5}, "pulse": {"rate": 30, "duty": 0.4},
//       "repeat": {"count": 4, "interval": 0.5, "freqs": [220, 0, 262, 196]}}]}
//
// Layer members, all optional: wave (sine, square, triangle, saw, noise; default sine), freq
// (Hz, 440), freqEnd (Hz at the end of each note; default freq), sweep (exp or linear), start
// and duration (s), gain, the envelope attack / decay / sustain (level) / release, one-pole
// lowpass and highpass cut-offs in Hz (0 = off), tremolo (sine amplitude wobble), pulse (an
// on/off gate), and repeat: the note again every `interval` seconds, `count` times in all,
// taking its pitch from `freqs` in turn (0 = a rest). Recipe: length (s; default the end of the
// last note), gain, normalize (scale so the loudest sample is this; 0 = off), seed (noise).
// The result is clamped to -1..1.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

struct SoundLayer {
  Waveform wave = Waveform::Sine;
  float freq = 440;
  float freqEnd = -1;  // below 0: no sweep
  bool exponentialSweep = true;
  float start = 0;
  float duration = 0.5f;
  float gain = 1;
  float attack = 0.005f;
  float decay = 0;
  float sustain = 1;
  float release = 0.02f;
  float lowpass = 0;
  float highpass = 0;
  float tremoloRate = 0;
  float tremoloDepth = 0;
  float pulseRate = 0;
  float pulseDuty = 0.5f;
  int repeatCount = 1;
  float repeatInterval = 0;
  std::vector<float> repeatFreqs;

  float end() const { return start + repeatInterval * static_cast<float>(repeatCount - 1) + duration; }
};

// What a recipe may ask for. The game's longest sound (a night drone) lasts 8 s and its
// largest recipe evaluates about half a million samples; a recipe beyond these is a mistake
// that would stall loading or take gigabytes.
constexpr float kMaxSoundSeconds = 30;   // the longest sound rendered
constexpr int kMaxRecipeNotes = 4096;    // notes of all layers, repeats counted
constexpr double kMaxRecipeWork = 20e6;  // samples rendered over all notes (about 0.2 s)

struct SoundRecipe {
  int sampleRate = 22050;
  float length = -1;  // below 0: the end of the last note
  float gain = 1;
  float normalize = 0;
  std::uint32_t seed = 1;
  std::vector<SoundLayer> layers;

  float duration() const;
  // Samples rendered over all notes, each cut at the end of the sound.
  double work() const;
};

// Throws std::runtime_error naming the member at fault, or the limit a recipe goes beyond.
SoundRecipe parseSoundRecipe(const nlohmann::json& j);

}  // namespace engine
