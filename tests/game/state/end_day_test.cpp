// The day end: its timeline, everything it puts back, and a second request while it runs.
#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "game/doors/open_doors.h"
#include "game/interaction/pick_up.h"
#include "game/player/camera_follow_example.h"
#include "game/player/fps_controller_new.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "game/pursuer/music_faders.h"
#include "game/state/background_sound.h"
#include "game/state/end_day.h"
#include "game/state/player_caught.h"
#include "game/state/start_new_day.h"
#include "tests/game/state/day_rig.h"

namespace {

using testing_support::TestWorld;

// Answers the spider's reset, as the spider's own component will.
class SpiderProbe final : public engine::Component {
  // The probe is private to this test, so the day end cannot name its type; the count moves only
  // when something calls the method name registered below.
  COMPONENT_TYPE(SpiderProbe)
 public:
  int resets = 0;
  // The string is what a caller looks up, so it must stay spelled exactly as the spider's reset is
  // called. With a different spelling resets would stay 0 and the spider test would fail on its
  // first count.
  void fields(engine::Fields& f) override {
    f.method("morgaCaughtPlayerReset", [this] { ++resets; });
  }
};

// Each test gets a fresh world that has already passed the first morning, so day 1 is running and
// one complete day end brings daysCounter to 2.
struct EndDayFixture : ::testing::Test {
  // Must stay declared before rig: members are built in this order and the rig takes a reference
  // to the world, which also has to outlive it.
  TestWorld tw;
  day_test::DayRig rig{tw};
  // Runs 22.5 s, half a second past the 22 s opening, so no step of the first morning is still due
  // when a test starts its own timeline.
  void SetUp() override { tw.run(day_test::kOpeningSeconds + 0.5); }
  // Drops the handle startSequence returns. The second-request test calls startSequence itself
  // because it needs that handle.
  void endDay() { rig.end->startSequence(rig.end->EndDay()); }
};

// Puts the house into a disturbed state first, because a value already at its reset setting would
// pass whether or not the day end touched it. The checks then follow one running clock: 1.9, 2.1,
// 2.9, 4.0 and 7.0 s after the request.
TEST_F(EndDayFixture, FadesToBlackThenPutsEverythingBackAndStartsTheNextDay) {
  auto& m = *rig.morga;
  rig["Player"]->transform().setPosition({30, 0, 30});
  rig["MorgaParent"]->transform().setPosition({-20, 0, 4});
  rig["Main Camera"]->transform().setLocalEulerAngles({20, 10, 0});
  rig["Main Camera"]->getComponent<engine::Camera>()->fieldOfView = 30;
  rig.caught->soundPlaying = true;
  rig.pickUp->playerTaken = rig.pickUp->dropObject = true;
  rig.doorControl->playerTaken = true;
  m.playerGetCaught = m.attackingPlayer = m.huntPlayer = m.playerFallDeath = m.dontHitPlayer = true;
  m.playerInHole = m.spiderIsDead = m.hitByPepper = m.hitByPepperStart = m.morgaPepperReact = true;
  m.MorgaGonnaSmack = m.morgaStandBesideCar = true;
  rig["MorgaEyeLock"]->setActive(true);
  for (const char* on : {"BedButton2", "CoffinButton1", "InsideCarButton", "SprayButton", "RemoteButton", "Swipe"})
    rig[on]->setActive(true);
  rig["Swipe"]->setActive(false);
  // Switched off here so that finding them active at 7 s shows the day end switched them on.
  for (const char* off : {"DropButtonHolder", "TrapButton", "TrapBar"}) rig[off]->setActive(false);
  // Two traps, so that removing just the first one found would still fail the final check for an
  // empty list.
  for (int i = 0; i < 2; ++i) tw.create("trap")->setTag("BearTrapActivated");
  // Carries the other tag, beartrap, to show that removal goes by tag and spares traps that were
  // not set off.
  engine::Object* armed = tw.create("armed");
  armed->setTag("beartrap");
  // Read before the request, since the fade starts with it and a later reading could already be
  // lower.
  const float ambienceBefore = rig.ambience->getComponent<engine::AudioSource>()->volume();

  endDay();
  EXPECT_TRUE(rig.end->enDayStart);
  EXPECT_TRUE(rig.ambience->fadeDown);
  // Stops just short of the 2 s step, so the music flag checked below must still be false; 0.2 s
  // later it must be true.
  tw.run(1.9);
  EXPECT_LT(rig.ambience->getComponent<engine::AudioSource>()->volume(), ambienceBefore);
  EXPECT_FALSE(rig["TeddyMusic"]->getComponent<game::fadeUpDownTeddyMusic>()->playerCaught);

  tw.run(0.2);  // 2.1 s: the music is told, the screen goes black over 0.8 s
  EXPECT_TRUE(rig["TeddyMusic"]->getComponent<game::fadeUpDownTeddyMusic>()->playerCaught);
  EXPECT_TRUE(rig["MorgaHuntMusic"]->getComponent<game::fadeUpDownMorgaHunt>()->playerCaught);
  tw.run(0.8);
  EXPECT_FLOAT_EQ(rig.image("BlackScreen")->alpha(), 1);
  EXPECT_TRUE(rig["Player"]->activeSelf()) << "nothing is put back before 7 s";

  tw.run(1.1);  // 4 s: the death clip snaps back
  EXPECT_EQ(rig.clips("Main Camera")->speed("PlayerDie"), -50);
  EXPECT_EQ(rig.clips("Main Camera")->lastPlayed(), "PlayerDie");

  tw.run(3.0);  // 7 s: put back
  EXPECT_FALSE(rig.end->enDayStart);
  EXPECT_TRUE(rig["PlayerInBed"]->activeSelf());
  EXPECT_FALSE(rig["Player"]->activeSelf());
  EXPECT_NEAR(glm::distance(rig["Player"]->transform().position(), rig["PlayerStartPos"]->transform().position()), 0,
              1e-4f);
  EXPECT_NEAR(glm::distance(rig["MorgaParent"]->transform().position(), rig["MorgaStartPos"]->transform().position()),
              0, 1e-4f);
  EXPECT_TRUE(rig["MorgaParent"]->activeSelf());
  EXPECT_EQ(rig["Main Camera"]->getComponent<engine::Camera>()->fieldOfView, 60);
  EXPECT_NEAR(glm::length(rig["Main Camera"]->transform().localEulerAngles()), 0, 1e-3f);
  EXPECT_TRUE(rig["Swipe"]->activeSelf());
  EXPECT_FALSE(rig.caught->soundPlaying);
  EXPECT_FALSE(rig.pickUp->playerTaken || rig.pickUp->dropObject) << "the look loop's latches are let go";
  EXPECT_FALSE(rig.doorControl->playerTaken) << "the door control is back";
  EXPECT_EQ(rig.image("Joystick")->alpha(), 0);
  EXPECT_EQ(rig.image("JoystickRing")->alpha(), 0);
  for (const char* off : {"JoystickParent", "CrouchButtonParent", "OptionButton", "BedButton2", "CoffinButton1",
                          "InsideCarButton", "SprayButton", "RemoteButton", "MittPrick", "MorgaEyeLock"})
    EXPECT_FALSE(rig[off]->activeSelf()) << off;
  for (const char* on :
       {"DropButtonHolder", "ShootButtonHolder", "RemoteAndSprayButtonParent", "TrapButton", "TrapBar"})
    EXPECT_TRUE(rig[on]->activeSelf()) << on;
  // Stays disabled through the start of the morning; the test of a second day end waits for the
  // morning to enable it again.
  EXPECT_FALSE(m.enabled());
  // Joined with ||, so one flag left true fails the line, though the message won't say which one.
  EXPECT_FALSE(m.playerGetCaught || m.attackingPlayer || m.huntPlayer || m.playerFallDeath || m.dontHitPlayer);
  EXPECT_FALSE(m.playerInHole || m.spiderIsDead || m.hitByPepper || m.hitByPepperStart || m.morgaPepperReact);
  EXPECT_FALSE(m.MorgaGonnaSmack || m.morgaStandBesideCar);
  EXPECT_EQ(rig.clips("PlayerInBed")->speed("PlayerInBed"), -50) << "snapped to its first frame";
  // The array counts from 0: Sound1 and Sound3 fade down while Sound2 fades up.
  EXPECT_TRUE(rig.sounds[0]->fadeDown);
  EXPECT_TRUE(rig.sounds[2]->fadeDown);
  EXPECT_TRUE(rig.sounds[1]->fadeUp);
  EXPECT_EQ(rig.days->daysCounter, 2) << "the next morning began in the same frame";
  EXPECT_EQ(rig.days->fadeTextSpeed, 3);
  // Destruction is requested now but may take effect later in the frame, so a trap that is still
  // listed passes if it is already marked. The empty test comes first and keeps [0] from reading
  // an empty list.
  EXPECT_TRUE(tw.scene().findAllWithTag("BearTrapActivated").empty() ||
              tw.scene().findAllWithTag("BearTrapActivated")[0]->destroyRequested());
  tw.frames(1);
  EXPECT_TRUE(tw.scene().findAllWithTag("BearTrapActivated").empty()) << "dropped traps removed";
  // Compares the pointer alone, so a removed trap shows up as a mismatch and is never
  // dereferenced.
  EXPECT_EQ(tw.scene().find("armed"), armed) << "the house's own traps stay";
  EXPECT_EQ(tw.world().errorCount(), 0u);
}

// Starts with zero speeds and the look control off. The view angle is levelled at 2 s while that
// control is still disabled; control and speeds come back only with the 7 s step.
TEST_F(EndDayFixture, ThePlayerCanWalkAndLookAgain) {
  rig.movement->forwardSpeed = rig.movement->backwardSpeed = rig.movement->sidestepSpeed = 0;
  rig.look->rotationx = 35;
  rig.look->setEnabled(false);
  endDay();
  tw.run(2.1);
  EXPECT_EQ(rig.look->rotationx, 0) << "the view levels out as the screen goes black";
  EXPECT_FALSE(rig.look->enabled());
  tw.run(5.0);
  EXPECT_TRUE(rig.look->enabled());
  EXPECT_EQ(rig.movement->forwardSpeed, 5);
  EXPECT_EQ(rig.movement->backwardSpeed, 4);
  EXPECT_EQ(rig.movement->sidestepSpeed, 5);
}

// Requests come at 0, 1 and 4 s. At 7.2 s the first has finished; had the third restarted the
// clock, enDayStart would hold until 11 s. The last 8 s reach 15.2 s, past 8 and 11 s, where a
// queued request would have raised the counter to 3.
TEST_F(EndDayFixture, ASecondRequestWhileOneRunsIsIgnored) {
  endDay();
  tw.run(1.0);
  auto second = rig.end->startSequence(rig.end->EndDay());
  EXPECT_FALSE(second.running()) << "ended at once";
  tw.run(3.0);
  endDay();
  tw.run(3.2);
  EXPECT_FALSE(rig.end->enDayStart);
  EXPECT_EQ(rig.days->daysCounter, 2) << "one day end, one new day";
  tw.run(8.0);
  EXPECT_EQ(rig.days->daysCounter, 2);
}

TEST_F(EndDayFixture, ASecondDayEndAfterTheFirstEndsIsHonoured) {
  endDay();
  // The morning starts at about 7 s, so this stops roughly 15.6 s into it.
  tw.run(7.1 + 15.5);  // the day end, then the next morning up to the hand-over
  // An assertion that ends the test, because the second request is only meaningful once the
  // morning has handed over; the first day end left this component disabled.
  ASSERT_TRUE(rig.morga->enabled());
  endDay();
  EXPECT_TRUE(rig.end->enDayStart);
  tw.run(7.1);
  EXPECT_EQ(rig.days->daysCounter, 3);
}

TEST_F(EndDayFixture, ThePrisonOpensWhenThePlayerWasInIt) {
  auto& m = *rig.morga;
  // Both flags are set by hand, without moving the player, so the prison branch depends on them
  // and not on position.
  m.playerInPrison = m.prisondoorClosed = true;
  auto* bars = rig["PrisonGaller"]->getComponent<engine::Collider>();
  endDay();
  tw.run(7.1);
  EXPECT_FALSE(m.playerInPrison || m.prisondoorClosed);
  EXPECT_FALSE(rig["CameraSeeTrigger"]->activeSelf());
  EXPECT_FALSE(rig["PrisonDoorTrigger"]->activeSelf());
  EXPECT_FALSE(rig["PrisonGallerColliders"]->activeSelf());
  EXPECT_TRUE(bars->enabled());
  EXPECT_EQ(rig["prisonDoor"]->tag(), "Untagged");
}

// The counterpart of the test above: with the flags unset the trigger, the collider and the tag
// keep the opposite values, so the changes there come from the prison branch.
TEST_F(EndDayFixture, ThePrisonIsLeftAloneOtherwise) {
  endDay();
  tw.run(7.1);
  EXPECT_TRUE(rig["CameraSeeTrigger"]->activeSelf());
  EXPECT_FALSE(rig["PrisonGaller"]->getComponent<engine::Collider>()->enabled());
  EXPECT_EQ(rig["prisonDoor"]->tag(), "prisondoorlocked");
}

TEST_F(EndDayFixture, TheSpiderIsResetOnlyWhenActive) {
  auto* spider = rig["Spider"]->addComponent<SpiderProbe>();
  endDay();
  tw.run(7.1);
  EXPECT_EQ(spider->resets, 1);
  // The count is cumulative, so with the object inactive a second day end must leave it at 1. The
  // 16 s wait lets the morning pass before that request.
  rig["Spider"]->setActive(false);
  tw.run(16);
  endDay();
  tw.run(7.1);
  EXPECT_EQ(spider->resets, 1);
}

TEST_F(EndDayFixture, DoorsAndDrawersPlayTheirClosingClips) {
  endDay();
  tw.run(7.1);
  // By the scene's field names: the rig wires each field to an object of that name.
  const std::pair<const char*, const char*> expected[] = {{"door1", "InnerdoorClose"},
                                                          {"door4", "InnerdoorClose"},
                                                          {"door5", "SmallDoorClose"},
                                                          {"door7", "Garde1Close"},
                                                          {"door10", "SmallDoorClose"},
                                                          {"loda1", "Loda1Close"},
                                                          {"loda3", "Loda2Close"},
                                                          {"loda12", "Loda1Close"},
                                                          {"kylDoor", "KylClose"},
                                                          {"kitchenDoor1", "KitchenDoor1Close"},
                                                          {"kitchenDoor5", "KitchenDoor2Close"},
                                                          {"vitrinDoor1", "VitrindoorVRLClose"},
                                                          {"vitrinDoor2", "VitrindoorVRRClose"},
                                                          {"vitrinDoor3", "VitrindoorHallLClose"},
                                                          {"vitrinDoor4", "VitrindoorHallClose"}};
  // Only the last clip started is compared, so a closing clip followed by another would fail. Clip
  // names don't follow the object's number, as loda3 with Loda2Close shows, hence the explicit
  // pairs.
  for (auto [door, clip] : expected) EXPECT_EQ(rig.clips(door)->lastPlayed(), clip) << door;
}

}  // namespace
