/*
 * Drives audio sources, free sounds and the listener through a simulated world whose silent
 * backend records the clip, gain, position and label of what was started. Each test gets a fresh
 * fixture with two all-zero clips and one source, steps time with frames() or run(), then compares
 * the source's own answers with the backend's record. Time moves only when the world is stepped,
 * so nothing waits on a real clock. A start stays in started() after its voice has ended, while
 * voices() holds just the voices still alive.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/fields.h"
#include "engine/io/field_probe.h"
#include "tests/support/test_world.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

constexpr float kFrame = TestWorld::kFrame;

// At 1000 samples a second one sample is one millisecond, so silence(0.1f) holds 100 samples.
AudioClip silence(float seconds) {
  AudioClip c;
  c.sampleRate = 1000;
  c.samples.assign(static_cast<std::size_t>(seconds * 1000), 0.0f);
  return c;
}

struct AudioFixture : ::testing::Test {
  TestWorld tw;
  // Members are initialised in the order they are declared, so tw has to stay first: the audio
  // system, backend and holder are all taken from its world.
  AudioSystem& audio = AudioSystem::of(tw.world());
  NullAudioBackend& backend = *audio.nullBackend();
  Object* holder = tw.create("SoundHolder");
  AudioSource* src = nullptr;

  AudioFixture() {
    audio.library().add("hum", silence(1.0f));
    audio.library().add("click", silence(0.1f));
    // Activation is what starts a source with playOnAwake set, so the object stays off until the
    // clip is chosen and the flag cleared. Each test then begins with no starts recorded.
    holder->setActive(false);
    src = holder->addComponent<AudioSource>();
    src->clip = {"hum"};
    src->playOnAwake = false;
    holder->setActive(true);
  }
  const NullVoice* lastVoice() const { return backend.voice(backend.started().back().voice); }
};

TEST_F(AudioFixture, PlayRunsTheClipToItsEndAndStopRestartsFromTheBeginning) {
  tw.frames(3);
  src->play();
  EXPECT_TRUE(src->isPlaying());
  ASSERT_EQ(backend.startCount(), 1u);
  EXPECT_EQ(backend.started().back().label.clip, "hum");
  EXPECT_EQ(backend.started().back().label.owner, "SoundHolder");
  // The label carries the world's time at the start; the three frames run beforehand make it
  // differ from zero.
  EXPECT_NEAR(backend.started().back().label.time, 3 * kFrame, 1e-6);
  tw.frames(30);
  EXPECT_NEAR(src->time(), 0.5f, 1e-4f);

  src->stop();
  EXPECT_FALSE(src->isPlaying());
  EXPECT_EQ(src->time(), 0);
  src->play();
  tw.frames(1);
  EXPECT_NEAR(src->time(), kFrame, 1e-5f) << "a stopped source starts over";

  // One frame has already played, so another 1.1 s passes the end of the 1 s clip, and an ended
  // voice leaves voices().
  tw.run(1.1);
  EXPECT_FALSE(src->isPlaying()) << "a clip that is not looped ends";
  EXPECT_TRUE(backend.voices().empty());
}

TEST_F(AudioFixture, PlayWhilePlayingStartsOverAndLoopKeepsGoing) {
  src->loop = true;
  src->play();
  tw.run(0.5);
  src->play();
  // The second play() replaces the first voice: two starts on record, one voice alive.
  EXPECT_EQ(backend.startCount(), 2u);
  EXPECT_EQ(backend.voices().size(), 1u) << "the source's own clip is one voice";
  tw.run(2.25);
  EXPECT_TRUE(src->isPlaying());
  // The 0.5 s before the restart is forgotten. The 2.25 s since then is two full rounds of the 1 s
  // clip plus 0.25 s.
  EXPECT_NEAR(src->time(), 0.25f, 1e-3f);
}

TEST_F(AudioFixture, OneShotsOverlapAndFollowTheSource) {
  src->play();
  src->playOneShot({"click"}, 0.5f);
  tw.frames(1);
  src->playOneShot({"click"});
  // The clip and two clicks: the first click is only one frame into its 0.1 s.
  EXPECT_EQ(backend.voices().size(), 3u);
  EXPECT_FLOAT_EQ(backend.started()[1].params.gain, 0.5f);

  holder->transform().setPosition({4, 0, 2});
  src->setVolume(0.5f);
  tw.frames(1);
  for (auto& [id, v] : backend.voices()) EXPECT_EQ(v.params.position, vec3(4, 0, 2));
  // A one-shot's gain is its own scale times the source's current volume, 0.5 * 0.5 = 0.25, and it
  // follows volume changes made after the start.
  EXPECT_FLOAT_EQ(backend.voice(backend.started()[1].voice)->params.gain, 0.25f);

  tw.run(0.2);
  EXPECT_EQ(backend.voices().size(), 1u) << "the one-shots have ended, the clip plays on";
  EXPECT_TRUE(src->isPlaying());
}

TEST_F(AudioFixture, VolumeStaysWithinZeroAndOne) {
  src->setVolume(0.2f);
  // 0.2 - 0.525 is -0.325, which must be held at 0.
  src->setVolume(src->volume() - 1.05f * 0.5f);
  EXPECT_EQ(src->volume(), 0.0f) << "a fade that overshoots lands on exactly 0";
  src->setVolume(1.7f);
  EXPECT_EQ(src->volume(), 1.0f);

  // The path names the object, the component and the field, so the value arrives without a call to
  // setVolume(). Both volume() and the gain of a voice started afterwards must still be 1.
  writeProbe(tw.world(), parseProbePath("SoundHolder/AudioSource.volume"), 3.0);  // a scene value out of range
  EXPECT_EQ(src->volume(), 1.0f);
  src->play();
  EXPECT_FLOAT_EQ(backend.started().back().params.gain, 1.0f);
}

TEST_F(AudioFixture, PlayOnActivationStartsAndSwitchingOffStops) {
  Object* sound = tw.create("kliverUrBedLjud");
  sound->setActive(false);
  // playOnAwake keeps its default here, unlike in the fixture, so activation alone has to start
  // the clip.
  auto* s = sound->addComponent<AudioSource>();
  s->clip = {"hum"};
  s->loop = true;
  EXPECT_EQ(backend.startCount(), 0u) << "nothing while the object is off";

  sound->setActive(true);
  EXPECT_TRUE(s->isPlaying());
  tw.run(0.5);
  s->playOneShot({"click"});
  sound->setActive(false);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(backend.voices().empty()) << "its one-shots stop with it";
  s->play();
  EXPECT_FALSE(s->isPlaying()) << "an inactive source does not play";

  // The clip was 0.5 s in when the object went off; that place is dropped, so one frame later the
  // time is one frame.
  sound->setActive(true);
  tw.frames(1);
  EXPECT_NEAR(s->time(), kFrame, 1e-5f) << "switched on again, from the beginning";
}

TEST_F(AudioFixture, PauseHoldsThePlaceAndPlayAfterPauseStartsOver) {
  src->play();
  tw.run(0.25);
  src->pause();
  EXPECT_FALSE(src->isPlaying());
  // The half second spent paused does not count, so unPause() resumes at 0.25 s.
  tw.run(0.5);
  src->unPause();
  EXPECT_TRUE(src->isPlaying());
  EXPECT_NEAR(src->time(), 0.25f, 1e-3f);
  src->pause();
  // Only unPause() resumes; play() on a paused source goes back to the beginning.
  src->play();
  tw.frames(1);
  EXPECT_NEAR(src->time(), kFrame, 1e-5f);
}

TEST_F(AudioFixture, GlobalPauseHoldsEverySoundIncludingNewOnes) {
  src->play();
  tw.run(0.25);
  audio.setPaused(true);
  audio.playClipAtPoint({"click"}, {1, 2, 3});
  // Ten times the length of the click, so it would be gone by now if the pause did not also cover
  // voices started during it.
  tw.run(1.0);
  EXPECT_TRUE(src->isPlaying()) << "held, not stopped";
  EXPECT_NEAR(src->time(), 0.25f, 1e-3f);
  EXPECT_EQ(backend.voices().size(), 2u);
  audio.setPaused(false);
  // The source moves on from 0.25 s to 0.75 s, and the click gets its full 0.1 s.
  tw.run(0.5);
  EXPECT_NEAR(src->time(), 0.75f, 1e-3f);
  EXPECT_EQ(backend.voices().size(), 1u) << "the free click played out after the pause";
}

TEST_F(AudioFixture, FreeSoundAtAPointAndListenerVolume) {
  audio.playClipAtPoint({"click"}, {1, 2, 3}, 0.8f);
  const StartedClip& s = backend.started().back();
  EXPECT_EQ(s.label.kind, VoiceKind::AtPoint);
  EXPECT_EQ(s.label.owner, "");
  EXPECT_EQ(s.params.position, vec3(1, 2, 3));
  EXPECT_FLOAT_EQ(s.params.spatialBlend, 1);
  EXPECT_FLOAT_EQ(s.params.gain, 0.8f);

  audio.setListenerVolume(1.5f);
  EXPECT_FLOAT_EQ(backend.listenerVolume(), 1.0f);

  Object* ears = tw.create("Main Camera");
  ears->addComponent<AudioListener>();
  ears->transform().setPosition({0, 1.6f, -2});
  // The listener's position reaches the backend when a frame runs, not when the transform is set.
  tw.frames(1);
  EXPECT_EQ(backend.listenerPosition(), vec3(0, 1.6f, -2));
}

// The search resumes one character after each hit, so overlapping matches count too: "aa" occurs
// twice in "aaa".
std::size_t occurrences(const std::string& text, const std::string& word) {
  std::size_t n = 0;
  for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

TEST_F(AudioFixture, UnknownClipIsSilentAndWarnsOnce) {
  src->clip = {"no_such_sound"};
  ::testing::internal::CaptureStderr();
  src->play();
  src->play();
  src->playOneShot({"no_such_sound"});
  audio.playClipAtPoint({""}, {0, 0, 0});
  tw.frames(2);
  std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(src->isPlaying());
  EXPECT_EQ(backend.startCount(), 0u);
  // Two play() calls and a one-shot ask for the same name, yet it may appear in the log just once.
  EXPECT_EQ(occurrences(log, "no_such_sound"), 1u) << log;
}

// Names sounds the way game components do: one field and a list.
class SoundTable : public Component {
  COMPONENT_TYPE(SoundTable)
 public:
  SoundName land;
  std::vector<SoundName> steps;
  // Listing the names here is what lets code that visits a component's fields find them, the
  // single one and those inside the vector.
  void fields(Fields& f) override {
    f("land", land);
    f("steps", steps);
  }
};

TEST_F(AudioFixture, SceneLoadReadsEverySoundTheSceneNames) {
  auto* table = tw.create("Player")->addComponent<SoundTable>();
  table->land = {"door_thud"};
  table->steps = {{"footstep_wood"}, {"button_click"}};
  const std::size_t before = audio.library().loadedCount();
  audio.sceneLoaded(tw.world());
  // One name from the field and two from the list; counting from before leaves out the fixture's
  // own clips.
  EXPECT_EQ(audio.library().loadedCount(), before + 3);
  EXPECT_NE(audio.library().get({"footstep_wood"}), nullptr);
}

TEST_F(AudioFixture, PitchScalesPlaybackTime) {
  src->pitch = 2;
  src->play();
  // 15 frames are 0.25 s of world time, which pitch 2 turns into 0.5 s of clip.
  tw.frames(15);
  EXPECT_NEAR(src->time(), 0.5f, 1e-4f);
}

}  // namespace
