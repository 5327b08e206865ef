// The music faders, the night sound, the ambience zones, the sound switches and the apparition, on
// small stages with a headless sound backend: the tests read the volumes and which clips started.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/pursuer/ambience_zones.h"
#include "game/pursuer/music_faders.h"
#include "game/pursuer/night_sound.h"
#include "game/pursuer/sound_switches.h"
#include "game/pursuer/vesslin_appear.h"
#include "game/state/background_sound.h"
#include "tests/support/test_world.h"
#include "tests/support/wire.h"

namespace {

using testing_support::TestWorld;

// A clip that the headless backend knows and that outlasts every test here.
constexpr const char* kMusic = "ambience_night";

// Counts entries in the backend's log of started sounds. Playbacks that have since stopped still
// count, which lets the tests tell a restart from one long playback.
int started(TestWorld& tw, const std::string& clip) {
  int n = 0;
  for (const auto& s : engine::AudioSystem::of(tw.world()).nullBackend()->started()) n += s.label.clip == clip;
  return n;
}

// With playOnAwake off, the source stays silent until a component starts it, so a logged start can
// be credited to the component under test.
engine::AudioSource* musicSource(engine::Object& o, float volume) {
  auto* s = o.addComponent<engine::AudioSource>();
  s->clip.name = kMusic;
  s->loop = true;
  s->playOnAwake = false;
  s->setVolume(volume);
  return s;
}

// Both faders share the fade-in to 0.7 and the idle fade-out; the rows make one of each.
struct FaderRow {
  const char* name;
  // Returns the common base, so the stage can handle either fader without knowing its type.
  std::function<game::MusicFader*(engine::Object&)> make;
};
// The order matters: the strike and knock-out test takes entry 0 and casts it to the hunt fader.
const FaderRow kFaders[] = {
    {"hunt", [](engine::Object& o) -> game::MusicFader* { return o.addComponent<game::fadeUpDownMorgaHunt>(); }},
    {"teddy", [](engine::Object& o) -> game::MusicFader* { return o.addComponent<game::fadeUpDownTeddyMusic>(); }},
};

// The members are initialised in the order they are declared: world, holder, source, then the
// fader. Keep the source ahead of the fader, so the holder already has its source when the fader
// is added.
struct FaderStage {
  TestWorld tw;
  engine::Object* holder = tw.create("MusicHolder");
  engine::AudioSource* source = musicSource(*holder, 0);
  game::MusicFader* fader;
  explicit FaderStage(const FaderRow& row) : fader(row.make(*holder)) { tw.frames(1); }
};

// At 0.2 per second the rise from 0 to 0.7 takes 3.5 s, so 2 s shows it on the way and 4 s shows
// it held at the cap. The fall at 0.1 per second takes 7 s, sampled at 3 s and at 7.5 s.
TEST(MusicFaders, AHuntFadesInToItsLevelStartingOnceAndFadesOutAndStopsAfter) {
  for (const FaderRow& row : kFaders) {
    FaderStage s(row);
    EXPECT_EQ(started(s.tw, kMusic), 0) << row.name;
    s.fader->startFade = true;
    s.tw.frames(1);
    EXPECT_TRUE(s.source->isPlaying()) << row.name;
    // One frame adds 0.2 / 60, about 0.0033, which lies between the two bounds.
    EXPECT_GT(s.source->volume(), 0.0f) << row.name;
    EXPECT_LT(s.source->volume(), 0.01f) << row.name << ": playback starts low";
    s.tw.run(2.0);
    EXPECT_NEAR(s.source->volume(), 0.4f, 0.01f) << row.name << ": 0.2 per second";
    s.tw.run(2.0);
    EXPECT_FLOAT_EQ(s.source->volume(), 0.7f) << row.name;
    EXPECT_TRUE(s.fader->musicOn) << row.name;
    EXPECT_EQ(started(s.tw, kMusic), 1) << row.name << ": started once";

    s.fader->startFade = false;  // the hunt is over
    s.tw.run(3.0);
    EXPECT_NEAR(s.source->volume(), 0.4f, 0.01f) << row.name << ": 0.1 per second";
    EXPECT_TRUE(s.source->isPlaying()) << row.name;
    s.tw.run(4.5);
    EXPECT_EQ(s.source->volume(), 0.0f) << row.name;
    EXPECT_FALSE(s.source->isPlaying()) << row.name << ": stopped at 0";
    EXPECT_FALSE(s.fader->musicOn || s.fader->startMusic) << row.name;
  }
}

// A hunt that comes back while the music is still fading out fades in from where it is and
// starts playback again.
TEST(MusicFaders, ANewHuntDuringTheFadeOutStartsPlaybackAgainFromTheCurrentVolume) {
  for (const FaderRow& row : kFaders) {
    FaderStage s(row);
    s.fader->startFade = true;
    s.tw.run(4.0);
    s.fader->startFade = false;
    // Two seconds at 0.1 per second bring 0.7 down to 0.5, well above silence, so the source is
    // still playing when the hunt returns.
    s.tw.run(2.0);
    const float low = s.source->volume();
    ASSERT_NEAR(low, 0.5f, 0.02f) << row.name;
    s.fader->startFade = true;
    s.tw.frames(1);
    EXPECT_EQ(started(s.tw, kMusic), 2) << row.name;
    // The step of 0.0033 is larger than the tolerance of 0.002, so a volume that stood still would
    // fail, and so would a restart from 0.
    EXPECT_NEAR(s.source->volume(), low + 0.2f / 60, 0.002f) << row.name;
  }
}

// A capture fades the music out slowly and outranks a hunt request; once silent the capture is
// over and the next hunt brings the music back.
TEST(MusicFaders, ACaptureOutranksAHuntUntilTheMusicIsSilent) {
  for (const FaderRow& row : kFaders) {
    FaderStage s(row);
    s.fader->startFade = true;
    s.tw.run(4.0);
    // The hunt request is still up at this point, so the capture has to win over it from its first
    // frame.
    s.fader->playerCaught = true;
    s.tw.run(4.0);
    EXPECT_NEAR(s.source->volume(), 0.5f, 0.02f) << row.name << ": 0.05 per second";
    s.fader->startFade = true;  // she hunts again while the capture fades
    s.tw.run(1.0);
    EXPECT_NEAR(s.source->volume(), 0.45f, 0.02f) << row.name << ": still fading out";
    // The capture has now faded for 4 + 1 + 9.5 = 14.5 s, and 0.7 at 0.05 per second needs 14.
    s.tw.run(9.5);
    EXPECT_EQ(s.source->volume(), 0.0f) << row.name;
    EXPECT_FALSE(s.source->isPlaying()) << row.name;
    // The hunt request made during the capture is dropped with it, so it has to be raised again
    // below before music returns.
    EXPECT_FALSE(s.fader->playerCaught || s.fader->startFade) << row.name;
    s.fader->startFade = true;
    s.tw.run(1.0);
    EXPECT_TRUE(s.source->isPlaying()) << row.name << ": a later hunt has its music";
    EXPECT_EQ(started(s.tw, kMusic), 2) << row.name;
  }
}

// Her strike cuts the hunt music in under a second; her knock-out fades it like a capture. Both
// end cleared, so a later hunt has music again.
TEST(MusicFaders, HerStrikeCutsTheHuntMusicQuicklyAndAKnockOutSlowly) {
  struct Row {
    const char* name;
    bool game::fadeUpDownMorgaHunt::*flag;
    // Seconds from the full 0.7 down to silence. The knock-out's 14 is 0.7 / 0.05; the strike's
    // 0.7 means a fall of about 1 per second.
    double silentWithin;
  };
  for (const Row& row : {Row{"strike", &game::fadeUpDownMorgaHunt::morgaSmackPlayer, 0.7},
                         Row{"knock-out", &game::fadeUpDownMorgaHunt::morgaDead, 14.0}}) {
    FaderStage s(kFaders[0]);
    // The cast holds because entry 0 of the table creates this very type; the strike and knock-out
    // flags are not reached through the base.
    auto* hunt = static_cast<game::fadeUpDownMorgaHunt*>(s.fader);
    hunt->startFade = true;
    s.tw.run(4.0);
    hunt->*row.flag = true;
    // The strike comes together with a capture, whose own fade would take 14 s. Silence within 0.8
    // s therefore shows that the strike's rate wins.
    if (row.flag == &game::fadeUpDownMorgaHunt::morgaSmackPlayer) hunt->playerCaught = true;
    // Sampling 0.1 s before and 0.1 s after the expected moment pins the rate from both sides.
    s.tw.run(row.silentWithin - 0.1);
    EXPECT_GT(s.source->volume(), 0.0f) << row.name;
    s.tw.run(0.2);
    EXPECT_EQ(s.source->volume(), 0.0f) << row.name;
    EXPECT_FALSE(s.source->isPlaying()) << row.name;
    EXPECT_FALSE(hunt->playerCaught || hunt->morgaSmackPlayer || hunt->morgaDead) << row.name;
    hunt->startFade = true;
    s.tw.run(1.0);
    EXPECT_TRUE(s.source->isPlaying()) << row.name << ": the next hunt has its music";
  }
}

// The source is made before the component that fades it, and the two zones find the holder by name
// in the constructor body, once everything exists. No frame has run yet, so a test can still
// change the starting state.
struct NightStage {
  TestWorld tw;
  engine::Object* holder = tw.create("NightSound");
  engine::AudioSource* source = musicSource(*holder, 0.3f);
  game::FadeNightSound* night = holder->addComponent<game::FadeNightSound>();
  engine::Object* player = tw.create("Player");
  engine::Collider* him = player->addComponent<engine::BoxCollider>();
  engine::Collider* box = tw.add<engine::BoxCollider>("Box");
  game::TriggerNightSoundHigh* high = tw.add<game::TriggerNightSoundHigh>("High");
  game::TriggerNightSoundLow* low = tw.add<game::TriggerNightSoundLow>("Low");
  NightStage() {
    player->setTag("Player");
    testing_support::wire(*high, {{"nightSoundHolder", "NightSound"}});
    testing_support::wire(*low, {{"nightSoundHolder", "NightSound"}});
  }
};

TEST(NightSound, ItRisesToItsRestThenTheZonesMoveItBetweenTheirLevels) {
  NightStage s;
  s.tw.run(1.0);
  EXPECT_NEAR(s.source->volume(), 0.35f, 0.005f) << "the start fade-in, 0.05 per second";
  s.tw.run(1.5);
  EXPECT_FLOAT_EQ(s.source->volume(), 0.4f);
  EXPECT_FALSE(s.night->gameStart);

  // The entry handlers are called directly, so no body has to move and no physics contact is
  // needed. This collider's object lacks the player's tag.
  s.low->onTriggerEnter(*s.box);
  s.tw.frames(1);
  EXPECT_FLOAT_EQ(s.source->volume(), 0.4f) << "only he sets the zones off";
  s.low->onTriggerEnter(*s.him);
  // 0.3 s at 0.4 per second takes 0.12 off 0.4. The low level of 0.15 is reached after 0.625 s, so
  // the check at 0.8 s finds it held there and the request cleared.
  s.tw.run(0.3);
  EXPECT_NEAR(s.source->volume(), 0.28f, 0.01f) << "down at 0.4 per second";
  s.tw.run(0.5);
  EXPECT_FLOAT_EQ(s.source->volume(), 0.15f);
  EXPECT_FALSE(s.night->soundLow);
  s.high->onTriggerEnter(*s.him);
  s.tw.run(1.0);
  EXPECT_FLOAT_EQ(s.source->volume(), 0.4f);
  EXPECT_FALSE(s.night->soundHigh);
}

// Both requests arrive before a frame can act on either, the upward one first. The volume has
// settled at 0.4 by then, so any value below it comes from the downward request.
TEST(NightSound, BothZonesInOneFrameLeaveOnlyTheDownRequest) {
  NightStage s;
  s.tw.run(3.0);
  s.high->onTriggerEnter(*s.him);
  s.low->onTriggerEnter(*s.him);
  s.tw.frames(1);
  EXPECT_TRUE(s.night->soundLow);
  EXPECT_FALSE(s.night->soundHigh);
  EXPECT_LT(s.source->volume(), 0.4f);
}

// The start fade-in is switched off before the first frame so that it cannot touch the volume. At
// 0.8, above the rest level of 0.4, the request neither moves the volume nor is dropped: it stays
// pending.
TEST(NightSound, ADownRequestWaitsWhileTheVolumeIsAboveItsRest) {
  NightStage s;
  s.night->gameStart = false;
  s.source->setVolume(0.8f);
  s.night->fadeDown();
  s.tw.run(1.0);
  EXPECT_FLOAT_EQ(s.source->volume(), 0.8f);
  EXPECT_TRUE(s.night->soundLow);
}

struct ZoneStage {
  TestWorld tw;
  game::backgroundSound* sound1 = tw.add<game::backgroundSound>("Sound1");
  game::backgroundSound* sound2 = tw.add<game::backgroundSound>("Sound2");
  engine::Object* player = tw.create("Player");
  engine::Collider* him = player->addComponent<engine::BoxCollider>();
  engine::Collider* box = tw.add<engine::BoxCollider>("Box");
  // This object and the forest sound begin hidden, so finding either one active later proves that
  // a zone showed it.
  engine::Object* landZone = tw.create("LandSoundTrigger");
  engine::Object* forest = tw.create("ForestSound");
  ZoneStage() {
    player->setTag("Player");
    sound1->setEnabled(false);  // only the requests are read here
    sound2->setEnabled(false);
    landZone->setActive(false);
    forest->setActive(false);
  }
};

TEST(AmbienceZones, BothCrossFadesAskTheFadersOnEveryEntryAndTheSecondShowsTheLandingZone) {
  for (bool withLanding : {false, true}) {
    ZoneStage s;
    // The cast gives both arms of the conditional a common pointer type; the two zone classes
    // would not otherwise match.
    game::AmbienceCrossFade* zone = withLanding
                                        ? static_cast<game::AmbienceCrossFade*>(s.tw.add<game::fadeBGsoundsBR>("Zone"))
                                        : s.tw.add<game::fadeBGsounds>("Zone");
    std::vector<testing_support::Link> links = {{"Sound1", "Sound1"}, {"Sound2", "Sound2"}};
    // Only the second kind of zone is given the landing object, which must stay hidden when the
    // first kind runs.
    if (withLanding) links.push_back({"landSoundTrigger", "LandSoundTrigger"});
    testing_support::wire(*zone, links);
    zone->onTriggerEnter(*s.box);
    EXPECT_FALSE(s.sound1->fadeDown || s.sound2->fadeUp) << withLanding;
    for (int entry = 0; entry < 2; ++entry) {
      // Clearing the flags before each entry makes the second pass prove a fresh request and not a
      // leftover one.
      s.sound1->fadeDown = s.sound2->fadeUp = false;
      zone->onTriggerEnter(*s.him);
      EXPECT_TRUE(s.sound1->fadeDown) << withLanding << " entry " << entry;
      EXPECT_TRUE(s.sound2->fadeUp) << withLanding << " entry " << entry;
      EXPECT_FALSE(s.sound1->fadeUp || s.sound2->fadeDown);
    }
    EXPECT_EQ(s.landZone->activeSelf(), withLanding);
  }
}

// Counted from the first entry, the second comes at 10 s. The sound is still there at 29.9 s and
// gone at 30.2 s, when a third entry shows it again. At 40.2 s the second entry's timer, due at 40
// s, has hidden it, long before the third's own would end at 60.2 s.
TEST(AmbienceZones, TheForestSoundGoes30SecondsAfterTheFirstOfSeveralEntries) {
  ZoneStage s;
  auto* zone = s.tw.add<game::triggerForestSound>("ForestZone");
  testing_support::wire(*zone, {{"soundHolder", "ForestSound"}});
  zone->onTriggerEnter(*s.him);
  EXPECT_TRUE(s.forest->activeSelf());
  s.tw.run(10.0);
  zone->onTriggerEnter(*s.him);  // a second entry starts its own timer
  s.tw.run(19.9);
  EXPECT_TRUE(s.forest->activeSelf());
  s.tw.run(0.3);
  EXPECT_FALSE(s.forest->activeSelf()) << "the first entry's 30 s are up";
  zone->onTriggerEnter(*s.him);
  EXPECT_TRUE(s.forest->activeSelf());
  s.tw.run(10.0);
  EXPECT_FALSE(s.forest->activeSelf()) << "the second entry's timer ended and hid the new showing";
}

TEST(SoundSwitches, PlayMusicStartsAtCreationAndStopAllSoundPausesEverything) {
  TestWorld tw;
  engine::Object* holder = tw.create("Music");
  engine::AudioSource* source = musicSource(*holder, 0.5f);
  auto* music = holder->addComponent<game::PlayMusic>();
  auto* all = tw.add<game::StopAllSound>("SoundButtons");
  tw.frames(1);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(started(tw, kMusic), 1);
  // The step is applied inside the call, scaled by the frame time, so the volume is read without
  // running another frame.
  music->fadeUp();
  EXPECT_NEAR(source->volume(), 0.5f + 0.2f / 60, 1e-4f);
  // Two steps down after one step up leave the volume one step, about 0.0033, below where it
  // began.
  music->fadeDown();
  music->fadeDown();
  EXPECT_NEAR(source->volume(), 0.5f - 0.2f / 60, 1e-4f);
  all->stopSounds();
  EXPECT_TRUE(engine::AudioSystem::of(tw.world()).paused());
  all->startSounds();
  EXPECT_FALSE(engine::AudioSystem::of(tw.world()).paused());
  music->stopAudio();
  EXPECT_FALSE(source->isPlaying());
}

// The figure is hidden before any frame has run, so its sequence can only begin when a test shows
// it. Renderers and particles are its children and go when it goes.
struct Apparition {
  TestWorld tw;
  engine::Object* figure = tw.create("Vesslin");
  engine::MeshRenderer* body = tw.add<engine::MeshRenderer>("Body", figure);
  engine::MeshRenderer* hair = tw.add<engine::MeshRenderer>("Hair", figure);
  engine::ParticleSystem* particles = tw.add<engine::ParticleSystem>("Particles", figure);
  game::vesslinAppear* appear = figure->addComponent<game::vesslinAppear>();
  Apparition() {
    figure->setActive(false);
    appear->fadeSpeed = 10;  // 0.1 alpha per second
    body->material().color.a = 0;
    // The hair starts 0.2 above the body, so the test can see that it is moved by the same amounts
    // and not set to the body's alpha.
    hair->material().color.a = 0.2f;
    particles->play();
    testing_support::wire(*appear, {{"vesslinTexture", "Vesslin/Body"},
                                    {"vesslinHairTexture", "Vesslin/Hair"},
                                    {"particleSys", "Vesslin/Particles"}});
  }
  float alpha() const { return body->material().color.a; }
};

TEST(Apparition, ShownItFadesInOutInAndOutAndIsGoneAfter21Seconds) {
  Apparition a;
  a.tw.run(2.0);
  EXPECT_EQ(a.alpha(), 0.0f) << "nothing before it is shown";
  a.figure->setActive(true);
  a.tw.run(5.0);
  EXPECT_NEAR(a.alpha(), 0.5f, 0.01f) << "in for 5 s";
  EXPECT_NEAR(a.hair->material().color.a, 0.7f, 0.01f) << "the hair fades alike";
  a.tw.run(4.0);
  EXPECT_NEAR(a.alpha(), 0.1f, 0.01f) << "out for 4 s";
  a.tw.run(5.0);
  EXPECT_NEAR(a.alpha(), 0.6f, 0.01f) << "in for 5 s";
  a.tw.run(2.9);
  EXPECT_TRUE(a.particles->isEmitting());
  a.tw.run(0.2);
  EXPECT_FALSE(a.particles->isEmitting()) << "the particles stop for the last 4 s";
  EXPECT_FALSE(a.particles->emissionEnabled);
  a.tw.run(3.7);
  // An ASSERT, because the next line reads the alpha through a component of the figure and must
  // not run once the figure is gone.
  ASSERT_NE(a.tw.scene().findPath("Vesslin"), nullptr);
  EXPECT_EQ(a.alpha(), 0.0f) << "faded out, kept at 0";
  a.tw.run(0.3);
  EXPECT_EQ(a.tw.scene().findPath("Vesslin"), nullptr) << "gone 21 s after it was shown";
}

TEST(Apparition, TheZoneOnTheWayHidesItAndGoes) {
  TestWorld tw;
  engine::Object* figure = tw.create("Vesslin");
  engine::Object* player = tw.create("Player");
  player->setTag("Player");
  auto* him = player->addComponent<engine::BoxCollider>();
  auto* box = tw.add<engine::BoxCollider>("Box");
  auto* zone = tw.add<game::deactivateVesslin>("VesslinZone");
  testing_support::wire(*zone, {{"vesslin", "Vesslin"}});
  zone->onTriggerEnter(*box);
  tw.frames(1);
  EXPECT_TRUE(figure->activeSelf());
  zone->onTriggerEnter(*him);
  // The frame lets the zone's removal take effect before the scene is searched for it.
  tw.frames(1);
  EXPECT_FALSE(figure->activeSelf());
  EXPECT_EQ(tw.scene().findPath("VesslinZone"), nullptr);
}

}  // namespace
