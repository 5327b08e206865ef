// Every sound of the game (content/sound_list.json) and every sound the scenes play, rendered
// from its recipe and measured: one-shots are short, loops
// are a few seconds and join without a click, nothing is silent or clipped, no two are the same.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/sound_recipe.h"
#include "engine/audio/sound_synth.h"
#include "engine/io/scene_file.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// clip name -> whether some source loops it
void collectClips(const json& j, std::map<std::string, bool>& clips) {
  if (j.is_object()) {
    // One clip can have several sources: |= keeps it marked as looping once one of them loops it,
    // in whatever order they are met. A clip not met before starts as false.
    if (j.value("type", "") == "AudioSource" && j.contains("clip"))
      clips[j["clip"].get<std::string>()] |= j.value("loop", false);
    // The walk also goes on into an AudioSource's own values, so sources are found at any depth.
    for (auto& [_, v] : j.items()) collectClips(v, clips);
  } else if (j.is_array()) {
    for (auto& v : j) collectClips(v, clips);
  }
}

// Length is in seconds; edge is the larger absolute value of the first and last sample.
struct Measure {
  float length, peak, rms, edge, crossingsPerSecond;
};

Measure measure(const engine::AudioClip& clip) {
  Measure m{clip.length(), 0, 0, 0, 0};
  double sum = 0;
  int crossings = 0;
  for (std::size_t i = 0; i < clip.samples.size(); ++i) {
    float s = clip.samples[i];
    m.peak = std::max(m.peak, std::abs(s));
    sum += double(s) * s;
    // Zero counts as positive, so 0.1, 0, -0.1 is one crossing, not two. The first sample has no
    // predecessor to compare with.
    if (i && (s >= 0) != (clip.samples[i - 1] >= 0)) ++crossings;
  }
  // front() and back() need at least one sample; an empty clip keeps all zeros and then fails the
  // peak check.
  if (!clip.samples.empty()) {
    m.rms = float(std::sqrt(sum / double(clip.samples.size())));
    m.edge = std::max(std::abs(clip.samples.front()), std::abs(clip.samples.back()));
  }
  m.crossingsPerSecond = m.length > 0 ? float(crossings) / m.length : 0;
  return m;
}

TEST(SoundRecipes, EverySoundTheScenesPlayIsShortDistinctAndClean) {
  const fs::path content = LH_CONTENT_DIR;
  std::map<std::string, bool> clips;
  for (auto& entry : fs::directory_iterator(content / "scenes"))
    if (entry.path().extension() == ".json") collectClips(engine::readJsonFile(entry.path()), clips);
  json list = engine::readJsonFile(content / "sound_list.json");
  // emplace leaves an existing entry alone, so a clip that a scene loops is still measured as a
  // loop. The "loop" list below overwrites instead.
  for (auto& name : list.at("once")) clips.emplace(name.get<std::string>(), false);
  for (auto& name : list.at("loop")) clips[name.get<std::string>()] = true;
  // With few or no clips collected, the checks below would pass without proving much.
  ASSERT_GT(clips.size(), 40u);

  std::map<std::string, std::vector<float>> rendered;
  for (auto& [name, loops] : clips) {
    fs::path file = content / "sounds" / (name + ".json");
    ASSERT_TRUE(fs::exists(file)) << name;
    engine::AudioClip clip = engine::synthesize(engine::parseSoundRecipe(engine::readJsonFile(file)));
    Measure m = measure(clip);
    std::printf("%-20s %s %5.2f s  peak %.2f  rms %.3f  %6.0f crossings/s\n", name.c_str(), loops ? "loop" : "once",
                m.length, m.peak, m.rms, m.crossingsPerSecond);
    EXPECT_GT(m.peak, 0.2f) << name << " is nearly silent";
    EXPECT_LT(m.peak, 0.99f) << name << " clips";
    if (loops) {
      EXPECT_GE(m.length, 1.5f) << name << " repeats too often";
      EXPECT_LE(m.length, 8.0f) << name;
      // The join runs from the last sample to the first, so two ends under 0.05 keep the jump
      // below 0.1.
      EXPECT_LT(m.edge, 0.05f) << name << " clicks where the loop joins";
    } else {
      EXPECT_LE(m.length, 2.6f) << name << " is long for a one-shot";
    }
    // Only exact equality, sample for sample, fails here. Storing the clip after this loop
    // compares each pair once and no clip with itself.
    for (auto& [other, samples] : rendered)
      EXPECT_NE(samples, clip.samples) << name << " sounds exactly like " << other;
    rendered[name] = clip.samples;
  }
}

}  // namespace
