// The door pieces outside the family: the secret door's trigger, the dropped car door, the
// sliding door and the object-set switch.
#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "game/doors/car_door.h"
#include "game/doors/door_slide.h"
#include "game/doors/open_or_close.h"
#include "game/doors/secret_door_trigger.h"
#include "tests/game/doors/door_rig.h"
#include "tests/support/wire.h"

namespace {

// The box enters first because the trigger can no longer be found once the player has been in. The
// trigger is wired to itself as doorTrigger, which is how it can take itself away.
TEST(SecretDoorTrigger, ThePlayerWalkingInOpensTheDoorFullyOnce) {
  testing_support::TestWorld tw;
  auto* clips = tw.create("SecretDoor")->addComponent<engine::Animation>();
  // With automatic play off, a playing clip can only come from the opener.
  clips->playAutomatically = false;
  door_rig::addClip(*clips, "SecretDoorOpen", 1.5f);
  engine::Object* sound = tw.create("DoorSound");
  // Starts inactive, so that finding it active later shows the opener switched it on.
  sound->setActive(false);
  engine::Object* trigger = tw.create("SecretDoorTrigger");
  auto* opener = trigger->addComponent<game::openSecretDoorTrigger>();
  testing_support::wire(*opener,
                        {{"door", "SecretDoor"}, {"doorljud", "DoorSound"}, {"doorTrigger", "SecretDoorTrigger"}});
  engine::Object* box = tw.create("Box");
  auto* other = box->addComponent<engine::BoxCollider>();
  engine::Object* player = tw.create("Player");
  player->setTag("Player");
  auto* body = player->addComponent<engine::CharacterController>();
  tw.frames(1);

  opener->onTriggerEnter(*other);
  EXPECT_FALSE(clips->isPlaying("SecretDoorOpen")) << "only the player opens it";
  opener->onTriggerEnter(*body);
  tw.frames(1);
  EXPECT_TRUE(clips->isPlaying("SecretDoorOpen"));
  EXPECT_TRUE(sound->activeSelf());
  EXPECT_EQ(tw.scene().findPath("SecretDoorTrigger"), nullptr);
}

TEST(DroppedCarDoor, IsRemoved20sAfterTheControlLetsItGo) {
  testing_support::TestWorld tw;
  auto* door = tw.add<game::destroyCarDoor>("CarDoor");
  // Longer than the 20 s delay, so a countdown that began at creation would already have removed
  // the door here.
  tw.run(25);
  ASSERT_NE(tw.scene().findPath("CarDoor"), nullptr) << "nothing happens before it is let go";
  door->destroyBrokenCardorr = true;
  // Checks 0.1 s before the 20 s are up, then 0.1 s after.
  tw.run(19.9f);
  EXPECT_NE(tw.scene().findPath("CarDoor"), nullptr);
  tw.run(0.2f);
  EXPECT_EQ(tw.scene().findPath("CarDoor"), nullptr);
}

TEST(SlidingDoor, ShutsWhileThePlateIsPressedAndOpensWhenItIsLetGo) {
  testing_support::TestWorld tw;
  engine::Object* o = tw.create("SlidingDoor");
  // Kept inactive until its position, sound and slider are set; activating it then puts x at the
  // open end, replacing the 5 given here.
  o->setActive(false);
  o->transform().setPosition({5, 1, 2});
  auto* sound = o->addComponent<engine::AudioSource>();
  sound->playOnAwake = false;
  sound->clip.name = "garage_port";
  // A looping clip does not end by itself, so the silence checked later has to come from the
  // slider.
  sound->loop = true;
  auto* slider = o->addComponent<game::doorSlide>();
  slider->slideSound = engine::Ref<engine::AudioSource>(sound);
  o->setActive(true);
  EXPECT_FLOAT_EQ(o->transform().position().x, game::doorSlide::kOpenX);
  EXPECT_FLOAT_EQ(o->transform().position().z, 2) << "only x is placed";

  // The plate flag moves the door and StartSound starts its sound; they are separate, so the test
  // does both.
  slider->plattaTryck = true;
  slider->StartSound();
  tw.run(1.0f);
  EXPECT_NEAR(o->transform().position().x, game::doorSlide::kOpenX - 3.0f, 0.1f) << "3 per second";
  EXPECT_TRUE(sound->isPlaying());
  tw.run(1.0f);
  EXPECT_TRUE(slider->maxH) << "all the way shut";
  EXPECT_FALSE(sound->isPlaying()) << "the sound stops at the end";
  // x falls as the door shuts. The last step may carry it slightly past the end, so this asks for
  // at most kShutX and not for equality.
  EXPECT_LE(o->transform().position().x, game::doorSlide::kShutX);

  // Half a second back is enough to clear maxH, the shut end; two seconds in all reach maxV, the
  // open end.
  slider->plattaTryck = false;
  tw.run(0.5f);
  EXPECT_FALSE(slider->maxH);
  tw.run(1.5f);
  EXPECT_TRUE(slider->maxV);
}

// Each object starts in the state opposite to the one expected, so both checks need a real change.
// The method is called by its name, as text.
TEST(ObjectSetSwitch, HidesOneSetAndShowsTheOther) {
  testing_support::TestWorld tw;
  auto* sw = tw.add<game::OpenorClose>("Switch");
  engine::Object* shut = tw.create("Shut");
  engine::Object* open = tw.create("Open");
  open->setActive(false);
  sw->CloseObjs = {engine::Ref<engine::Object>(shut)};
  sw->OpenObjs = {engine::Ref<engine::Object>(open)};
  sw->callMethod("OpenOrClose");
  EXPECT_FALSE(shut->activeSelf());
  EXPECT_TRUE(open->activeSelf());
}

}  // namespace
