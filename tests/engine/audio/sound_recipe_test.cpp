/*
 * Turns JSON recipes into samples and judges the result by measuring it, by length, peak, silence
 * and zero crossings, not against stored audio. Parsing is the gate: malformed recipes, and those
 * too long, too dense or too costly, throw there before a sample is made, while synthesize() keeps
 * a length cap of its own for recipes built in code. The closing tests read from disk, where an
 * error has to name the file and the content sounds must load through SoundLibrary.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/sound_library.h"
#include "engine/audio/sound_recipe.h"
#include "engine/audio/sound_synth.h"

using namespace engine;
using nlohmann::json;

namespace {

// The noise layer makes the seed matter, and the sine layer sets the length: it starts at 0.02 s
// and lasts 0.1 s, so the sound ends at 0.12 s.
const json kStep = json::parse(R"({
  "seed": 9, "normalize": 0.8,
  "layers": [{"wave": "noise", "duration": 0.1, "lowpass": 800, "decay": 0.05, "sustain": 0.2},
             {"wave": "sine", "freq": 100, "freqEnd": 50, "start": 0.02, "duration": 0.1, "gain": 0.5}]})");

TEST(SoundRecipe, SameRecipeSameSamples) {
  AudioClip a = synthesize(parseSoundRecipe(kStep));
  AudioClip b = synthesize(parseSoundRecipe(kStep));
  // Compared exactly, without a tolerance, so random state carried over from one synthesis to the
  // next would show up here.
  EXPECT_EQ(a.samples, b.samples);

  json reseeded = kStep;
  reseeded["seed"] = 10;
  EXPECT_NE(synthesize(parseSoundRecipe(reseeded)).samples, a.samples) << "the seed is what varies the noise";
}

TEST(SoundRecipe, LengthAndLoudnessFollowTheRecipe) {
  AudioClip step = synthesize(parseSoundRecipe(kStep));
  // kStep names no sample rate, so this is the default.
  EXPECT_EQ(step.sampleRate, 22050);
  EXPECT_NEAR(step.length(), 0.12f, 1e-3f) << "the end of the last note";
  EXPECT_NEAR(step.peak(), 0.8f, 1e-5f) << "normalised to the recipe's peak";

  // There is no "normalize" here, so a gain of 4 drives the wave well past full scale and the peak
  // depends on clipping alone.
  json loud = json::parse(R"({"length": 0.5, "gain": 4, "sampleRate": 8000,
                              "layers": [{"wave": "square", "freq": 200, "duration": 0.2}]})");
  AudioClip clipped = synthesize(parseSoundRecipe(loud));
  EXPECT_EQ(clipped.samples.size(), 4000u) << "an explicit length wins, padded with silence";
  EXPECT_FLOAT_EQ(clipped.peak(), 1.0f) << "never past full scale";
  // The note ends at sample 1600 (0.2 s at 8000); the check starts 100 samples later and runs to
  // the end of the 0.5 s.
  for (std::size_t i = 1700; i < 4000; ++i) ASSERT_EQ(clipped.samples[i], 0.0f) << i;
}

TEST(SoundRecipe, RepeatsPlayTheirPitchesAndRestsStaySilent) {
  // The notes start at 0, 0.25 and 0.5 s and last 0.2 s each, so the clip ends at 0.7 s. A
  // frequency of 0 makes the middle note a rest.
  json music = json::parse(R"({"sampleRate": 8000, "layers": [{"wave": "sine", "duration": 0.2, "release": 0,
      "repeat": {"count": 3, "interval": 0.25, "freqs": [200, 0, 400]}}]})");
  AudioClip c = synthesize(parseSoundRecipe(music));
  EXPECT_NEAR(c.length(), 0.7f, 1e-3f);
  // Peak of the absolute value between two times in seconds. The windows over the sounding notes
  // keep 0.05 s away from their edges.
  auto loudness = [&](float from, float to) {
    float peak = 0;
    for (auto i = std::size_t(from * 8000); i < std::size_t(to * 8000); ++i)
      peak = std::max(peak, std::abs(c.samples[i]));
    return peak;
  };
  EXPECT_GT(loudness(0.05f, 0.15f), 0.5f);
  EXPECT_EQ(loudness(0.25f, 0.45f), 0.0f) << "the rest";
  EXPECT_GT(loudness(0.55f, 0.65f), 0.5f);
  // 400 Hz crosses zero twice as often as 200 Hz over the same stretch.
  auto crossings = [&](float from) {
    // Counts sign changes between neighbouring samples: 0.1 s of 200 Hz is 20 periods, about 40
    // changes, and 400 Hz gives about 80. It reads one sample past the window, so the window must
    // end before the clip does.
    int n = 0;
    for (auto i = std::size_t(from * 8000); i < std::size_t((from + 0.1f) * 8000); ++i)
      n += (c.samples[i] < 0) != (c.samples[i + 1] < 0);
    return n;
  };
  EXPECT_NEAR(crossings(0.55f), 2 * crossings(0.05f), 2);
}

TEST(SoundRecipe, RefusesMalformedRecipes) {
  const char* bad[] = {
      R"({})",
      R"({"layers": []})",
      R"({"layers": [{"wave": "organ"}]})",
      R"({"layers": [{"freq": -5}]})",
      R"({"layers": [{"volume": 1}]})",
      R"({"layers": [{"sustain": 2}]})",
      R"({"layers": [{"repeat": {"count": 0}}]})",
      R"({"layers": [{"repeat": {"freqs": "abc"}}]})",
      R"({"layers": [{"sweep": "log"}]})",
      R"({"sampleRate": 100, "layers": [{}]})",
      R"({"seed": -1, "layers": [{}]})",
  };
  // A typing error in a row's JSON cannot pass for a refusal: the JSON library's parse error is
  // not a std::runtime_error.
  for (const char* text : bad) EXPECT_THROW(parseSoundRecipe(json::parse(text)), std::runtime_error) << text;
}

// Recipes inside every member's own range can still ask for minutes of sound or billions of
// samples; each limit is refused with its figure, and the real content stays far inside.
TEST(SoundRecipe, RefusesRecipesBeyondTheLimitsOfLengthNotesAndWork) {
  struct Case {
    const char* name;
    std::string text;
    const char* says;
  };
  // Each row breaks one limit and stays inside the others. Forty notes 1 s apart end at 40 s; 5000
  // notes at the same instant fit the length but not the note count; 96000 * 29 * 8 is 22,272,000
  // samples of work from only eight notes.
  const Case cases[] = {
      {"TooLong", R"({"layers": [{"duration": 31}]})", "longer than the limit of 30 s"},
      {"RepeatsPastTheLimit", R"({"layers": [{"duration": 1, "repeat": {"count": 40, "interval": 1}}]})",
       "longer than the limit of 30 s"},
      {"TooManyNotes", R"({"length": 1, "layers": [{"duration": 0.001, "repeat": {"count": 5000, "interval": 0}}]})",
       "more than the limit of 4096"},
      {"TooMuchWork", R"({"sampleRate": 96000, "layers": [{"duration": 29, "repeat": {"count": 8, "interval": 0}}]})",
       "more than the limit of 20000000"},
      {"HugeNumber", R"({"layers": [{"duration": 1e300}]})", "layers[0].duration"},
  };
  for (const Case& k : cases) {
    try {
      parseSoundRecipe(json::parse(k.text));
      // Reached only when parsing did not throw; the failure is not fatal, so the remaining rows
      // still run.
      ADD_FAILURE() << k.name << " parsed";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(k.says), std::string::npos) << k.name << ": " << e.what();
    }
  }
  // At the limits: 30 s, and notes past a set length are cut rather than counted in full.
  EXPECT_NO_THROW(parseSoundRecipe(json::parse(R"({"layers": [{"duration": 30}]})")));
  // The 600 s note is cut at the set length of 2 s before it is counted, leaving 44,100 samples of
  // work.
  SoundRecipe cut = parseSoundRecipe(json::parse(R"({"length": 2, "layers": [{"duration": 600}]})"));
  EXPECT_DOUBLE_EQ(cut.work(), 2.0 * 22050);
}

TEST(SoundRecipe, NothingRendersLongerThanTheGameEverPlays) {
  SoundRecipe r;  // built in code, past the parser's checks
  r.sampleRate = 8000;
  r.length = 120;
  r.layers.push_back(SoundLayer{});
  // The recipe asks for 120 s and never meets the parser, so synthesize() itself has to stop at
  // the cap.
  EXPECT_FLOAT_EQ(synthesize(r).length(), kMaxSoundSeconds);
}

TEST(SoundRecipe, ABrokenRecipeFileIsNamedWithThePlaceAtFault) {
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "lockedhouse-recipes";
  std::filesystem::create_directories(dir);
  // 1e400 does not fit a double, so the JSON reader refuses it and gives a line number; 40 is
  // valid JSON and fails in the recipe check, whose message has no line.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"layers": [{"duration": 1e400}]})", "overflow.json:1:"},
      {R"({"layers": [{"duration": 40}]})", "toolong.json: recipe: the sound lasts"},
  };
  for (const auto& [text, says] : cases) {
    // The file's name is cut out of the expected message: "overflow.json:1:" gives overflow.json.
    std::string file = std::string(says).substr(0, std::string(says).find(".json")) + ".json";
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is loaded.
    std::ofstream(dir / file) << text;
    try {
      loadSoundRecipe(dir / file);
      ADD_FAILURE() << file << " loaded";
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find(says), std::string::npos) << e.what();
    }
  }
  std::filesystem::remove_all(dir);
}

TEST(SoundRecipe, EveryContentSoundLoadsWithASaneLengthAndPeak) {
  const std::filesystem::path dir = std::filesystem::path(LH_CONTENT_DIR) / "sounds";
  SoundLibrary library(dir);
  int seen = 0;
  for (auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    auto ext = entry.path().extension();
    if (ext != ".json" && ext != ".wav") continue;
    // Builds the name a game would use, relative to the folder, without extension and with forward
    // slashes: doors/slam.json becomes "doors/slam".
    std::string name = std::filesystem::relative(entry.path(), dir).replace_extension().generic_string();
    auto clip = library.get({name});
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_GT(clip->length(), 0.01f) << name;
    EXPECT_LT(clip->length(), 120.0f) << name;
    EXPECT_GT(clip->peak(), 0.05f) << name << " is nearly silent";
    EXPECT_LE(clip->peak(), 1.0f) << name;
    ++seen;
  }
  // With no matching files the loop would check nothing and the test would pass.
  EXPECT_GT(seen, 0) << "no sounds found in " << dir;
}

}  // namespace
