// Runs the OpenAL backend on OpenAL Soft's "null" output, which mixes on the wall clock without
// a sound card. The driver is chosen before any OpenAL call, hence its own test program.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/openal_backend.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

// Runs during static initialisation, before main() and so before a fixture opens the device. The
// comma makes the constant true whatever setenv returns.
const bool kNullDriver = (setenv("ALSOFT_DRIVERS", "null", 1), true);

// The sample count is truncated: 0.05 s at 22050 gives 1102 samples.
std::shared_ptr<const AudioClip> tone(float seconds) {
  AudioClip c;
  c.sampleRate = 22050;
  c.samples.assign(static_cast<std::size_t>(seconds * 22050), 0.25f);
  return std::make_shared<const AudioClip>(std::move(c));
}

void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

struct OpenAL : ::testing::Test {
  std::unique_ptr<AudioBackend> al = openOpenALBackend();
  // A fatal failure in SetUp keeps the test body from running, so the tests can use al without
  // checking for null.
  void SetUp() override { ASSERT_TRUE(kNullDriver && al) << "the null output should always open"; }
};

TEST_F(OpenAL, VoicesPlayEndAndStop) {
  VoiceId shortOne = al->start(tone(0.05f), {}, {});
  VoiceParams looping;
  looping.loop = true;
  VoiceId loop = al->start(tone(0.05f), looping, {});
  EXPECT_TRUE(al->isPlaying(shortOne));
  EXPECT_TRUE(al->isPlaying(loop));
  // Six times the clip's length, as slack for a busy machine. The sleep must be real: the device
  // follows the wall clock, and advance() alone would not play the clip out.
  sleepMs(300);
  al->advance(0.3f);
  EXPECT_FALSE(al->isPlaying(shortOne)) << "played out on the device clock";
  EXPECT_TRUE(al->isPlaying(loop));
  al->stop(loop);
  EXPECT_FALSE(al->isPlaying(loop));
  EXPECT_FALSE(al->isPlaying(0));
}

TEST_F(OpenAL, PauseAndGlobalPause) {
  VoiceId a = al->start(tone(2), {}, {});
  al->setPaused(a, true);
  // A voice paused by itself reports not playing, whereas one held by the global pause below still
  // reports playing.
  EXPECT_FALSE(al->isPlaying(a));
  al->setPaused(a, false);
  EXPECT_TRUE(al->isPlaying(a));

  al->setGlobalPause(true);
  VoiceId b = al->start(tone(0.05f), {}, {});
  // Three times the length of b, so it would have ended here had it not been held.
  sleepMs(150);
  al->advance(0.15f);
  EXPECT_TRUE(al->isPlaying(a)) << "held, not stopped";
  EXPECT_TRUE(al->isPlaying(b)) << "started during the pause, held at its start";
  EXPECT_FLOAT_EQ(al->playbackTime(b), 0);
  al->setGlobalPause(false);
  sleepMs(300);
  al->advance(0.3f);
  EXPECT_FALSE(al->isPlaying(b)) << "played out once the pause ended";
  EXPECT_TRUE(al->isPlaying(a));
}

TEST_F(OpenAL, FullPoolGivesUpTheOldestOneOffButNeverALoop) {
  VoiceParams looping;
  looping.loop = true;
  VoiceId drone = al->start(tone(1), looping, {});
  std::vector<VoiceId> steps;
  // The clips last 1 s and are started back to back, so a voice missing afterwards was given up,
  // not played out. This needs a pool of fewer than 41 voices. The drone is older than all of
  // them, so its survival shows that looping outweighs age.
  for (int i = 0; i < 40; ++i) steps.push_back(al->start(tone(1), {}, {}));
  EXPECT_TRUE(al->isPlaying(drone));
  EXPECT_FALSE(al->isPlaying(steps.front()));
  EXPECT_TRUE(al->isPlaying(steps.back()));
}

TEST(OpenALSystem, AWorldWithADeviceUsesIt) {
  World world;
  auto* audio = world.addSystem<AudioSystem>(world, AudioOptions{LH_CONTENT_DIR, false});
  EXPECT_STREQ(audio->backend().name(), "openal");
  EXPECT_EQ(audio->nullBackend(), nullptr);
  audio->library().add("hum", *tone(1));
  Object* o = world.scene().createObject("Radio");
  auto* src = o->addComponent<AudioSource>();
  src->clip = {"hum"};
  src->play();
  world.frame(1.0f / 60);
  EXPECT_TRUE(src->isPlaying());
  o->setActive(false);
  EXPECT_FALSE(src->isPlaying());
}

}  // namespace
