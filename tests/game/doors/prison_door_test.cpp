// The cellar cell's door: shut on the player, opened once by the pursuer, broken loose with both
// bolts out; and the bolts themselves.
#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/doors/prison_door.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "tests/game/doors/door_rig.h"
#include "tests/support/wire.h"

namespace {

// Drives the prison door and one of its bolts through their timed states in a simulated world,
// checking tags, flags and active objects just before and just after a delay should end. The rig
// builds the scene, wires the door to it by object name and runs one frame, so a test starts with
// a standing open door. Tests then play a clip, set a flag or call the trigger handler directly,
// and let world time run. The pursuer is present but disabled, so her flags hold what a test or
// the door writes. The bolt's test builds its own small world without the rig.
struct PrisonRig {
  PrisonRig() {
    for (const char* name : {"Sprint1", "Sprint2", "GallerColliders", "DoorTrigger", "CamSeeTrigger", "Kameralampa"})
      tw.create(name);
    for (const char* name : {"Sparkle1", "Sparkle2"}) tw.create(name)->setActive(false);
    // Starts disabled, so that finding it enabled later proves the door switched it on.
    tw.create("Galler")->addComponent<engine::BoxCollider>()->setEnabled(false);
    morga = tw.create("MorgaParent")->addComponent<game::EnemyAIMorga>();
    morga->setEnabled(false);
    // Set beforehand, because the later checks for false would otherwise pass without the door
    // doing anything.
    morga->playerInPrison = true;
    morgaBody = morga->object().addComponent<engine::CapsuleCollider>();
    morga->object().setTag("morga");

    leaf = tw.create("prisonDoor");
    // The leaf stays inactive until its components are configured and its references wired;
    // activating it earlier would let the door start with empty references.
    leaf->setActive(false);
    body = leaf->addComponent<engine::Rigidbody>();
    body->isKinematic = true;
    leaf->addComponent<engine::BoxCollider>();
    clips = leaf->addComponent<engine::Animation>();
    clips->playAutomatically = false;
    for (const char* clip : {"prisondoorOpen", "prisondoorClose", "prisondoorLocked"})
      door_rig::addClip(*clips, clip, 0.3f);
    leaf->addComponent<engine::AudioSource>()->playOnAwake = false;
    door = leaf->addComponent<game::prisonDoorOpenClose>();
    // Pairs a field name with an object name. The fields are spelled sparcle and the objects
    // Sparkle, and both spellings must stay as they are.
    testing_support::wire(*door, {{"sprint1", "Sprint1"},
                                  {"sprint2", "Sprint2"},
                                  {"sparcle1", "Sparkle1"},
                                  {"sparcle2", "Sparkle2"},
                                  {"galler", "Galler"},
                                  {"gallerColliders", "GallerColliders"},
                                  {"doorTrigger", "DoorTrigger"},
                                  {"camSeeTrigger", "CamSeeTrigger"},
                                  {"camSound", "Kameralampa"},
                                  {"morga", "MorgaParent"}});
    // Two different sound names let a test count the closing sound apart from the opening one.
    door->doorOpen.name = "door_creak";
    door->doorClose.name = "door_thud";
    leaf->setActive(true);
    tw.frames(1);
  }
  engine::Object* find(const char* path) { return tw.scene().findPath(path); }

  testing_support::TestWorld tw;
  // Plain pointers into the world's objects; the rig does not free them. Once the leaf has been
  // destroyed, leaf, body, clips and door must not be used.
  game::EnemyAIMorga* morga = nullptr;
  engine::CapsuleCollider* morgaBody = nullptr;
  engine::Object* leaf = nullptr;
  engine::Rigidbody* body = nullptr;
  engine::Animation* clips = nullptr;
  game::prisonDoorOpenClose* door = nullptr;
};

TEST(PrisonDoor, StartsOpenAndIsLockedOneSecondAfterItIsShut) {
  PrisonRig rig;
  EXPECT_TRUE(rig.door->DoorOpen);
  // Switched off by hand, so that its being active after the lock shows the door turned it back
  // on.
  rig.find("DoorTrigger")->setActive(false);
  rig.clips->play("prisondoorClose");
  rig.tw.frames(1);
  EXPECT_EQ(rig.leaf->tag(), "Untagged");
  EXPECT_FALSE(rig.door->DoorOpen);
  EXPECT_EQ(door_rig::count(door_rig::soundsStarted(rig.tw), "door_thud"), 1);
  rig.tw.run(1.1f);
  EXPECT_EQ(rig.leaf->tag(), "prisondoorlocked");
  EXPECT_TRUE(rig.find("DoorTrigger")->activeSelf());
  EXPECT_EQ(rig.find("Sprint1")->tag(), "sprint1") << "the bolts can be worked on";
  EXPECT_EQ(rig.find("Sprint2")->tag(), "sprint2");
  // The lock falls about 1.0 s after shutting, so 1.1 + 29.5 = 30.6 s is roughly 29.6 s after it,
  // too early for the hint. The next second passes the 30 s mark.
  rig.tw.run(29.5f);
  EXPECT_FALSE(rig.find("Sparkle1")->activeSelf());
  rig.tw.run(1.0f);
  EXPECT_TRUE(rig.find("Sparkle1")->activeSelf()) << "a hint 30 s after it was locked";
  EXPECT_TRUE(rig.find("Sparkle2")->activeSelf());
}

TEST(PrisonDoor, WithBothBoltsOutItFalls2sLaterAndIsGone15sAfterThat) {
  PrisonRig rig;
  // The bolts here are bare objects without scripts, so the flags are set directly in place of
  // working them loose.
  rig.door->sprint1Bort = rig.door->sprint2Bort = true;
  rig.tw.frames(1);
  EXPECT_TRUE(rig.door->doorFree);
  EXPECT_TRUE(rig.find("Galler")->getComponent<engine::BoxCollider>()->enabled());
  EXPECT_FALSE(rig.find("GallerColliders")->activeSelf());
  EXPECT_FALSE(rig.find("CamSeeTrigger")->activeSelf());
  rig.tw.run(1.9f);
  EXPECT_TRUE(rig.body->isKinematic) << "still in its frame at 1.9 s";
  EXPECT_TRUE(rig.find("DoorTrigger")->activeSelf());
  // 1.9 + 0.2 = 2.1 s, so the two runs bracket the 2 s delay.
  rig.tw.run(0.2f);
  EXPECT_FALSE(rig.body->isKinematic) << "falling at 2 s";
  EXPECT_EQ(rig.leaf->tag(), "Untagged");
  EXPECT_FALSE(rig.morga->playerInPrison);
  EXPECT_FALSE(rig.find("DoorTrigger")->activeSelf());

  // She sees the player, a reason to open the door, so a refusal can only come from the door being
  // loose.
  rig.morga->seePlayer = true;
  rig.door->onTriggerEnter(*rig.morgaBody);
  EXPECT_FALSE(rig.door->doorOpenAgain) << "she does not reopen a door that has broken loose";

  // It fell at about 2.0 s and 2.1 s have passed: 14.8 s more gives about 14.9 s after the fall,
  // and the last 0.3 s gives about 15.2 s.
  rig.tw.run(14.8f);
  EXPECT_NE(rig.find("prisonDoor"), nullptr);
  rig.tw.run(0.3f);
  EXPECT_EQ(rig.find("prisonDoor"), nullptr) << "cleared away 15 s after it fell";
}

TEST(PrisonDoor, ThePursuerOpensItOnceWhenSheComesForHim) {
  PrisonRig rig;
  rig.clips->play("prisondoorClose");
  // Lets the one-second closing delay run out, so she meets a locked door.
  rig.tw.run(1.1f);
  rig.door->onTriggerEnter(*rig.morgaBody);
  EXPECT_FALSE(rig.door->doorOpenAgain) << "only when she sees, chases or heard him";
  // The same trigger call is repeated with one flag changed, which pins the difference on that
  // flag.
  rig.morga->morgaIsFollow = true;
  rig.door->onTriggerEnter(*rig.morgaBody);
  EXPECT_TRUE(rig.door->doorOpenAgain);
  EXPECT_TRUE(rig.clips->isPlaying("prisondoorOpen"));
  EXPECT_FALSE(rig.morga->playerInPrison);
  EXPECT_FALSE(rig.find("CamSeeTrigger")->activeSelf());
  rig.tw.run(1.1f);
  EXPECT_TRUE(rig.door->DoorOpen);
  EXPECT_EQ(rig.find("Sprint1")->tag(), "Untagged") << "an open door's bolts are nothing to work on";
}

TEST(PrisonBolt, DropsOneSecondAfterItsClipAndIsGoneFiveSecondsLater) {
  testing_support::TestWorld tw;
  engine::Object* sparkle = tw.create("Sparkle1");
  engine::Object* bolt = tw.create("Sprint1");
  bolt->setActive(false);
  auto* body = bolt->addComponent<engine::Rigidbody>();
  body->isKinematic = true;
  auto* clips = bolt->addComponent<engine::Animation>();
  clips->playAutomatically = false;
  door_rig::addClip(*clips, "sprintAnim", 0.4f);
  auto* script = bolt->addComponent<game::sprintScript>();
  testing_support::wire(*script, {{"sparcle1", "Sparkle1"}});
  bolt->setActive(true);
  tw.frames(1);
  clips->play("sprintAnim");
  // The script needs a frame to notice that the clip is playing.
  tw.frames(1);
  EXPECT_TRUE(script->sprintGone);
  tw.run(0.9f);
  EXPECT_TRUE(body->isKinematic);
  tw.run(0.2f);
  EXPECT_FALSE(body->isKinematic);
  // The sparkle was created active here, unlike in the rig, so this shows the bolt's script put it
  // out.
  EXPECT_FALSE(sparkle->activeSelf());
  // The bolt dropped at about 1.0 s: 1.1 + 4.8 = 5.9 s is some 4.9 s after that, and 0.3 s more
  // passes the five. The lookup goes by path because the bolt pointer may dangle by then.
  tw.run(4.8f);
  EXPECT_NE(tw.scene().findPath("Sprint1"), nullptr);
  tw.run(0.3f);
  EXPECT_EQ(tw.scene().findPath("Sprint1"), nullptr);
}

}  // namespace
