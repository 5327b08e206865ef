/*
 * Turns recipe JSON into a SoundRecipe and refuses bad input with an exception naming the member
 * by its path, such as layers[2].repeat.count. Parsing runs top down: the recipe's own members,
 * then each layer, then the limits on the whole sound, which come last because length and work
 * depend on the finished layers. It starts from default-constructed structs and passes their
 * values as fallbacks, so the defaults mostly live in the header.
 */
#include "engine/audio/sound_recipe.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

namespace engine {

namespace {

using json = nlohmann::json;

// Private to this file, so callers can only catch it as std::runtime_error.
struct RecipeError : std::runtime_error {
  explicit RecipeError(const std::string& what) : std::runtime_error(what) {}
};

// Refuses a misspelt member, which would otherwise leave its default in force unnoticed. A new
// member must be added to the caller's list as well as read, or recipes using it are rejected.
void checkMembers(const json& j, const std::string& where, std::initializer_list<const char*> allowed) {
  if (!j.is_object()) throw RecipeError(where + ": expected an object");
  for (auto& [key, value] : j.items()) {
    bool known = std::any_of(allowed.begin(), allowed.end(), [&name = key](const char* a) { return name == a; });
    if (!known) throw RecipeError(where + ": unknown member '" + key + "'");
  }
}

// A number member within [lo, hi], or the default when absent.
float number(const json& j, const char* key, float fallback, const std::string& where, float lo, float hi) {
  // The fallback is returned without a range check, which lets the -1 of an absent 'length'
  // through although the range starts at 0.
  if (!j.contains(key)) return fallback;
  const json& v = j.at(key);
  if (!v.is_number()) throw RecipeError(where + "." + key + ": expected a number");
  float f = v.get<float>();
  // Negated on purpose: both comparisons are false for NaN, so this form refuses it where f < lo
  // || f > hi would let it pass.
  if (!(f >= lo && f <= hi))
    throw RecipeError(where + "." + key + ": " + std::to_string(f) + " is outside " + std::to_string(lo) + ".." +
                      std::to_string(hi));
  return f;
}

constexpr float kMaxSeconds = 600;  // of one member; the whole sound is held to kMaxSoundSeconds
constexpr float kMaxHz = 20000;

Waveform waveform(const json& j, const std::string& where) {
  if (!j.contains("wave")) return Waveform::Sine;
  const json& v = j.at("wave");
  static const std::pair<const char*, Waveform> names[] = {{"sine", Waveform::Sine},
                                                           {"square", Waveform::Square},
                                                           {"triangle", Waveform::Triangle},
                                                           {"saw", Waveform::Saw},
                                                           {"noise", Waveform::Noise}};
  if (v.is_string())
    for (auto& [name, w] : names)
      if (v.get<std::string>() == name) return w;
  // Reached both by a value that is not a string and by a name that matches nothing.
  throw RecipeError(where + ".wave: expected sine, square, triangle, saw or noise");
}

SoundLayer parseLayer(const json& j, const std::string& where) {
  checkMembers(j, where,
               {"wave", "freq", "freqEnd", "sweep", "start", "duration", "gain", "attack", "decay", "sustain",
                "release", "lowpass", "highpass", "tremolo", "pulse", "repeat"});
  SoundLayer l;
  l.wave = waveform(j, where);
  l.freq = number(j, "freq", l.freq, where, 0, kMaxHz);
  // Falls back to the freq read just above, so the order matters: without freqEnd both ends are
  // equal and the pitch stays put.
  l.freqEnd = number(j, "freqEnd", l.freq, where, 0, kMaxHz);
  if (j.contains("sweep")) {
    const json& s = j.at("sweep");
    // Comparing with a literal is false for a value of another type, so a number or object ends in
    // the error below.
    if (s == "exp")
      l.exponentialSweep = true;
    else if (s == "linear")
      l.exponentialSweep = false;
    else
      throw RecipeError(where + ".sweep: expected exp or linear");
  }
  l.start = number(j, "start", l.start, where, 0, kMaxSeconds);
  l.duration = number(j, "duration", l.duration, where, 0, kMaxSeconds);
  l.gain = number(j, "gain", l.gain, where, 0, 16);
  l.attack = number(j, "attack", l.attack, where, 0, kMaxSeconds);
  l.decay = number(j, "decay", l.decay, where, 0, kMaxSeconds);
  l.sustain = number(j, "sustain", l.sustain, where, 0, 1);
  l.release = number(j, "release", l.release, where, 0, kMaxSeconds);
  l.lowpass = number(j, "lowpass", l.lowpass, where, 0, kMaxHz);
  l.highpass = number(j, "highpass", l.highpass, where, 0, kMaxHz);
  if (j.contains("tremolo")) {
    const json& t = j.at("tremolo");
    checkMembers(t, where + ".tremolo", {"rate", "depth"});
    l.tremoloRate = number(t, "rate", 0, where + ".tremolo", 0, 1000);
    // Half depth applies once a tremolo object is present, while the struct's own default is 0:
    // {"rate": 6} alone swings the level between 1 and 0.5.
    l.tremoloDepth = number(t, "depth", 0.5f, where + ".tremolo", 0, 1);
  }
  if (j.contains("pulse")) {
    const json& p = j.at("pulse");
    checkMembers(p, where + ".pulse", {"rate", "duty"});
    l.pulseRate = number(p, "rate", 0, where + ".pulse", 0, 1000);
    l.pulseDuty = number(p, "duty", l.pulseDuty, where + ".pulse", 0, 1);
  }
  if (j.contains("repeat")) {
    const json& r = j.at("repeat");
    checkMembers(r, where + ".repeat", {"count", "interval", "freqs"});
    // The fraction is dropped, so 2.9 gives 2; the lower bound of 1 keeps at least one note.
    l.repeatCount = static_cast<int>(number(r, "count", 1, where + ".repeat", 1, 10000));
    // Without an interval the notes follow back to back, so duration must already be read. A
    // duration of 0.3 with count 4 ends 0.3 * 3 + 0.3 = 1.2 s after the start.
    l.repeatInterval = number(r, "interval", l.duration, where + ".repeat", 0, kMaxSeconds);
    if (r.contains("freqs")) {
      const json& f = r.at("freqs");
      if (!f.is_array()) throw RecipeError(where + ".repeat.freqs: expected a list of numbers");
      for (auto& e : f) {
        // The type test comes first because get<float>() on a string would throw the JSON
        // library's error, which lacks the member's path.
        if (!e.is_number() || e.get<float>() < 0 || e.get<float>() > kMaxHz)
          throw RecipeError(where + ".repeat.freqs: expected frequencies 0.." + std::to_string(kMaxHz));
        l.repeatFreqs.push_back(e.get<float>());
      }
    }
  }
  return l;
}

}  // namespace

// An upper bound, in double because repeats, seconds and rate multiply up fast. A note counts for
// at most the whole clip: at 22050 Hz with length 0.5, four notes of 2 s count 4 * 11025 = 44100
// samples. Rests count as well.
double SoundRecipe::work() const {
  const double clipSamples = double(duration()) * sampleRate;
  double total = 0;
  for (auto& l : layers) total += double(l.repeatCount) * std::min(double(l.duration) * sampleRate, clipSamples);
  return total;
}

float SoundRecipe::duration() const {
  // A set length wins, 0 included, even if it cuts notes off or leaves silence after them.
  if (length >= 0) return length;
  float end = 0;
  for (auto& l : layers) end = std::max(end, l.end());
  return end;
}

SoundRecipe parseSoundRecipe(const json& j) {
  checkMembers(j, "recipe", {"sampleRate", "length", "gain", "normalize", "seed", "layers"});
  SoundRecipe r;
  r.sampleRate = static_cast<int>(number(j, "sampleRate", static_cast<float>(r.sampleRate), "recipe", 8000, 96000));
  r.length = number(j, "length", r.length, "recipe", 0, kMaxSeconds);
  r.gain = number(j, "gain", r.gain, "recipe", 0, 16);
  r.normalize = number(j, "normalize", r.normalize, "recipe", 0, 1);
  if (j.contains("seed")) {
    const json& seed = j.at("seed");
    // Not read through number(), since a float holds whole numbers exactly only up to 16777216 and
    // would round larger seeds. The range is tested in 64 bits before narrowing.
    if (!seed.is_number_integer() || seed.get<std::int64_t>() < 0 || seed.get<std::int64_t>() > 0xFFFFFFFFll)
      throw RecipeError("recipe.seed: expected a whole number 0..4294967295");
    r.seed = seed.get<std::uint32_t>();
  }
  if (!j.contains("layers") || !j.at("layers").is_array() || j.at("layers").empty())
    throw RecipeError("recipe: needs a non-empty list 'layers'");
  const json& layers = j.at("layers");
  // Each layer is at least one note, so a longer list is bound to break the note limit and can be
  // refused before any layer is parsed.
  if (layers.size() > std::size_t(kMaxRecipeNotes))
    throw RecipeError("recipe: " + std::to_string(layers.size()) + " layers, more than the " +
                      std::to_string(kMaxRecipeNotes) + " notes a recipe may have");
  for (std::size_t i = 0; i < layers.size(); ++i)
    r.layers.push_back(parseLayer(layers[i], "layers[" + std::to_string(i) + "]"));
  // Needed besides the limits on single members, as start, interval and count add up: 100 notes
  // one second apart are each valid but last over 99 s.
  if (r.duration() > kMaxSoundSeconds)
    throw RecipeError("recipe: the sound lasts " + std::to_string(r.duration()) + " s, longer than the limit of " +
                      std::to_string(int(kMaxSoundSeconds)) + " s (set 'length' or shorten the notes)");
  // Two layers of 3000 repeats each pass on their own but make 6000 notes, over the 4096 allowed.
  long long notes = 0;
  for (auto& l : r.layers) notes += l.repeatCount;
  if (notes > kMaxRecipeNotes)
    throw RecipeError("recipe: " + std::to_string(notes) + " notes (layers times repeats), more than the limit of " +
                      std::to_string(kMaxRecipeNotes));
  // Catches long overlapping notes that the other limits allow. At 96000 Hz a 30 s note is 2.88
  // million samples, so six fit and seven, at 20.16 million, do not.
  if (r.work() > kMaxRecipeWork)
    throw RecipeError("recipe: renders " + std::to_string(static_cast<long long>(r.work())) +
                      " samples over its notes (rate times note length times repeats), more than the limit of " +
                      std::to_string(static_cast<long long>(kMaxRecipeWork)));
  return r;
}

}  // namespace engine
