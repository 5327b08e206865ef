// With no usable sound output, a world that asks for sound gets the silent backend and one line
// in the log. The output is made unavailable before any OpenAL call, hence its own test program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

const bool kNoDriver = (setenv("ALSOFT_DRIVERS", "no-such-output", 1), true);

TEST(NoSoundDevice, FallsBackToTheSilentBackendWithOneLogLine) {
  ASSERT_TRUE(kNoDriver);
  World world;
  ::testing::internal::CaptureStderr();
  auto* audio = world.addSystem<AudioSystem>(world, AudioOptions{LH_CONTENT_DIR, false});
  std::string log = ::testing::internal::GetCapturedStderr();
  ASSERT_NE(audio->nullBackend(), nullptr);
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  EXPECT_NE(log.find("no sound device"), std::string::npos) << log;

  AudioClip clip;
  clip.samples.assign(22050, 0.0f);
  audio->library().add("hum", clip);
  Object* o = world.scene().createObject("Radio");
  auto* src = o->addComponent<AudioSource>();
  src->clip = {"hum"};
  src->play();
  world.frame(0.25f);
  EXPECT_TRUE(src->isPlaying()) << "the game carries on as if it could hear";
  EXPECT_NEAR(src->time(), 0.25f, 1e-5f);
}

}  // namespace
