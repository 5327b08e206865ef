// The items whose pick-up and put-down do more than the hand model: the teddy, the shotgun, the
// pepper spray and the remote.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "game/interaction/pepper_spray.h"
#include "game/interaction/pick_up.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "game/pursuer/sound_effects.h"
#include "tests/game/interaction/look_rig.h"

namespace {

// Checks the side effects that special items have on buttons, sounds, animations and the pursuer
// when they are taken, swapped, dropped or loaded. The rig extends the common look rig with the
// extra objects these items switch, and gives its sounds and clips distinct names so a test can
// tell which one ran. Tests go through the real look loop: an object is placed ahead, a pass sees
// it, a press flag is set and the next pass acts on it. State that outlives a drop, such as the
// shotgun's loaded flag, lives on the shared pick-up component, so the order of takes and drops
// within a test matters.
struct ExtrasRig : look_rig::LookRig {
  game::EnemyAIMorga* morga = nullptr;
  engine::Animation* shotgunAnim = nullptr;

  ExtrasRig() {
    // Creates an object, sets its active state and stores it in the given reference. Most parts
    // start off, so that finding one on proves the game switched it on.
    auto part = [&](engine::Ref<engine::Object>& ref, const char* name, bool on = false) {
      engine::Object* o = tw.create(name);
      o->setActive(on);
      ref = o;
    };
    part(pick->arrowButton, "ShootArrowButton");
    part(pick->arrowArmborst, "arrowArmborst");
    part(pick->Armborstladdad, "Armborstladdad");
    part(pick->ArmborstOladdad, "ArmborstOladdad");
    part(pick->shootArrowRay, "ShootArrowRay");
    part(pick->ammo, "ammo");
    part(pick->shootButton, "ShootGunButton");
    part(pick->shootRay, "ShootRay");
    part(pick->sprayButton, "SprayButton");
    pick->sprayButton->addComponent<game::sprayPepper>()->btn1 = pick->sprayButton->addComponent<engine::Button>();
    // This and the sound holder start on for the opposite reason: the tests watch whether picking
    // up, swapping or dropping the spray turns them off.
    part(pick->sprayParticle, "SprayParticle", true);
    part(pick->SpraysoundHolder, "SpraySound", true);
    part(pick->useRemoteButton, "RemoteButton");
    part(pick->oldShotgunAnim, "OldShotgunAnim", true);
    shotgunAnim = pick->oldShotgunAnim->addComponent<engine::Animation>();
    shotgunAnim->playAutomatically = false;
    // The names must match the clips the shotgun code plays. At 0.6 s they are still running when
    // a test asks right after the pass.
    for (const char* name : {"Load", "OpenEmpty"}) {
      engine::AnimationClip c;
      c.name = name;
      c.length = 0.6f;
      shotgunAnim->clips().push_back(c);
    }
    engine::Object* sounds = tw.create("SoundEffects");
    sounds->addComponent<engine::AudioSource>();
    auto* table = sounds->addComponent<game::soundEffects>();
    table->pickUpLoaded = engine::SoundName{"crossbow_load"};  // apart from the pick-up clip
    table->shotgunEmpty = engine::SoundName{"shotgun_empty"};
    pick->soundHolder = sounds;
    engine::Object* pursuer = tw.create("MorgaParent");
    pursuer->setActive(false);  // only her flag is read here
    morga = pursuer->addComponent<game::EnemyAIMorga>();
    pick->Morga = pursuer;
    tw.frames(1);
  }

  // The first pass only looks; the press is set afterwards so that the second pass takes the item.
  // The object is called Item whatever its tag, so a test can look that name up to see whether it
  // was consumed.
  void take(const std::string& tag) {
    ahead("Item", tag, 2.0f);
    passes(1);
    pick->pickUp = true;
    passes(1);
  }
  void drop() {
    pick->dropObject = true;
    passes(1);
  }
  // Searches the list of started clips, so the order and any other sounds do not matter.
  bool played(const std::string& clip) {
    auto clips = clipsStarted();
    return std::find(clips.begin(), clips.end(), clip) != clips.end();
  }
};

}  // namespace

TEST(HeldItemExtras, TheTeddyTellsThePursuerWhileItIsHeld) {
  ExtrasRig rig;
  rig.take("teddy");
  EXPECT_TRUE(rig.morga->playerHaveTeddy);
  rig.drop();
  EXPECT_FALSE(rig.morga->playerHaveTeddy);
  EXPECT_NE(rig.tw.scene().find("Teddy(Clone)"), nullptr) << "the cradle finds the teddy's copy by this name";
  // A second teddy is needed because the drop emptied the hand; taking the battery then tests the
  // swap, a different way of losing the teddy than the drop button.
  rig.take("teddy");
  rig.take("battery");
  EXPECT_FALSE(rig.morga->playerHaveTeddy) << "a swap puts it down too";
}

TEST(HeldItemExtras, TheShotgunComesBackAsLoadedAsItWentDown) {
  struct Row {
    bool loaded;
    const char* clip;
    const char* sound;
  };
  // A new rig for each row keeps the sounds and flags of the loaded case from satisfying the empty
  // one.
  for (const Row& r : {Row{true, "Load", "crossbow_load"}, Row{false, "OpenEmpty", "shotgun_empty"}}) {
    ExtrasRig rig;
    // Set before the gun is in hand: the pick-up has to read this flag to choose the clip, the
    // sound and whether the trigger shows.
    rig.pick->oldShotgunLoaded = r.loaded;
    rig.take("shotgun");
    EXPECT_TRUE(rig.pick->have("oldShotgun"));
    EXPECT_TRUE(rig.shotgunAnim->isPlaying(r.clip)) << r.clip;
    EXPECT_EQ(rig.pick->shootButton->activeSelf(), r.loaded) << r.clip;
    EXPECT_EQ(rig.pick->shootRay->activeSelf(), r.loaded) << r.clip;
    EXPECT_EQ(rig.pick->ammo->activeSelf(), r.loaded) << r.clip;
    EXPECT_TRUE(rig.played(r.sound)) << r.clip;
    rig.drop();
    EXPECT_FALSE(rig.pick->shootButton->activeSelf());
    EXPECT_FALSE(rig.pick->shootRay->activeSelf());
    EXPECT_EQ(rig.pick->oldShotgunLoaded, r.loaded) << "the shell stays in";
    // The drop hid the trigger in both cases, so the second take must rebuild it from the flag:
    // shown for true, still hidden for false.
    rig.take("shotgun");
    EXPECT_EQ(rig.pick->shootButton->activeSelf(), r.loaded) << "picked up again: " << r.clip;
  }
}

// An exception to holding one item at a time: taking the shotgun does not swap out the part, so
// two held flags are set at once and a single drop has to clear both and leave two copies.
TEST(HeldItemExtras, TheShotgunsPickUpLeavesAHeldShotgunPartInTheHand) {
  ExtrasRig rig;
  rig.take("shotgunp1");
  rig.take("shotgun");
  EXPECT_TRUE(rig.pick->have("oldShotgun"));
  EXPECT_TRUE(rig.pick->have("gunDel1"));
  EXPECT_EQ(rig.tw.scene().find("newgunDel1(Clone)"), nullptr);
  // The drop puts down both.
  rig.drop();
  EXPECT_FALSE(rig.pick->have("oldShotgun"));
  EXPECT_FALSE(rig.pick->have("gunDel1"));
  EXPECT_NE(rig.tw.scene().find("newgunDel1(Clone)"), nullptr);
  EXPECT_NE(rig.tw.scene().find("newoldShotgun(Clone)"), nullptr);
}

TEST(HeldItemExtras, TheSprayAndTheRemoteBringTheirButtons) {
  ExtrasRig rig;
  rig.take("pepperspray");
  EXPECT_TRUE(rig.pick->sprayButton->activeSelf());
  EXPECT_FALSE(rig.pick->sprayParticle->activeSelf());
  rig.take("remotecontrol");  // a swap: the spray's sound holder is left alone
  EXPECT_FALSE(rig.pick->sprayButton->activeSelf());
  // The holder was on from the start, so this shows that neither the pick-up nor the swap switched
  // it off. It must be checked before the first drop of a spray.
  EXPECT_TRUE(rig.pick->SpraysoundHolder->activeSelf());
  EXPECT_TRUE(rig.pick->useRemoteButton->activeSelf());
  rig.drop();
  EXPECT_FALSE(rig.pick->useRemoteButton->activeSelf());
  rig.take("pepperspray");
  rig.drop();  // a drop also silences the spray
  EXPECT_FALSE(rig.pick->SpraysoundHolder->activeSelf());
}

// The arrow and the shells are no items of their own: without their weapon in hand a press only
// says so, leaving the ammunition lying, the hint clock running and the other hints up.
TEST(WeaponLoading, WithoutItsWeaponAmmunitionStaysAndOnlyTheHintShows) {
  struct Row {
    const char* tag;
    const char* label;
    const char* hint;
  };
  for (const Row& r :
       {Row{"arrow", "TranquilizerDartText", "NeedCrossbowText"}, Row{"ammo", "AmmoText", "NeedShotgunText"}}) {
    SCOPED_TRACE(r.tag);
    ExtrasRig rig;
    // Another hint and a running clock are set up by hand. A normal hint would hide the first and
    // restart the second, so both surviving shows that this path does neither.
    rig.hintText("NeedhammerText")->setActive(true);
    rig.pick->textTimerOnOff = true;
    rig.pick->textTimer = 1.0f;
    engine::Object* ammo = rig.ahead("Ammunition", r.tag, 2.0f);
    rig.passes(1);
    EXPECT_TRUE(rig.nameText(r.label)->activeSelf());
    EXPECT_TRUE(rig.pickUpButton->activeSelf());
    rig.pick->pickUp = true;
    rig.passes(1);
    EXPECT_FALSE(rig.pick->pickUp) << "the press is used";
    EXPECT_TRUE(rig.hintText(r.hint)->activeSelf());
    EXPECT_TRUE(rig.hintText("NeedhammerText")->activeSelf()) << "the other hint stays";
    // The clock started at 1.0 and kept counting; a restart would have brought it back below that.
    EXPECT_GT(rig.pick->textTimer, 1.0f) << "the clock was not restarted";
    // Compares the pointer as well as the name, so a destroyed and recreated object would not
    // pass.
    EXPECT_EQ(rig.tw.scene().find("Ammunition"), ammo);
    EXPECT_FALSE(rig.pick->armborstArrowOK || rig.pick->oldShotgunLoaded);
  }
}

TEST(WeaponLoading, AnArrowLoadsTheCrossbowAndASecondSwapsTheFirstOut) {
  ExtrasRig rig;
  // The swap puts down a copy made from this template, so it must be set before the second arrow
  // is taken.
  rig.pick->newArrow = engine::Template{"ArrowPickup"};
  rig.pick->soundHolder->getComponent<game::soundEffects>()->crossbowLoad =
      engine::SoundName{"remote_click"};  // a clip apart from the pick-ups
  // Counts the loading sound over the whole test, so a count that stays at 1 shows the second
  // arrow did not play it again.
  auto cocked = [&] {
    auto clips = rig.clipsStarted();
    return std::count(clips.begin(), clips.end(), "remote_click");
  };
  rig.take("armborst");
  ASSERT_TRUE(rig.pick->ArmborstOladdad->activeSelf()) << "picked up unloaded";
  rig.take("arrow");
  EXPECT_EQ(rig.tw.scene().find("Item"), nullptr) << "the arrow went onto the crossbow";
  EXPECT_TRUE(rig.pick->armborstArrowOK && rig.pick->haveArrow);
  // Loops over the addresses of the references, and names the part that failed.
  for (auto* on :
       {&rig.pick->arrowButton, &rig.pick->shootArrowRay, &rig.pick->arrowArmborst, &rig.pick->Armborstladdad})
    EXPECT_TRUE((*on)->activeSelf()) << (*on)->name();
  EXPECT_FALSE(rig.pick->ArmborstOladdad->activeSelf());
  EXPECT_FALSE(rig.nameText("TranquilizerDartText")->activeSelf());
  EXPECT_EQ(cocked(), 1);
  EXPECT_EQ(rig.tw.scene().find("ArrowPickup(Clone)"), nullptr);

  // With an arrow already fitted, the flag stays true and the only visible changes are the copy
  // put down and the consumed pick-up.
  rig.take("arrow");
  EXPECT_TRUE(rig.pick->armborstArrowOK);
  EXPECT_NE(rig.tw.scene().find("ArrowPickup(Clone)"), nullptr) << "the old arrow is put down";
  EXPECT_EQ(cocked(), 1) << "a swap is no new cocking";
  EXPECT_TRUE(rig.pick->have("armborst"));
}

TEST(WeaponLoading, TheShotgunHoldsOneShellAndLeavesMoreShellsLying) {
  ExtrasRig rig;
  rig.take("shotgun");
  ASSERT_FALSE(rig.pick->shootButton->activeSelf()) << "an empty gun offers no trigger";
  rig.take("ammo");
  EXPECT_EQ(rig.tw.scene().find("Item"), nullptr) << "the shell went into the gun";
  EXPECT_TRUE(rig.pick->oldShotgunLoaded);
  EXPECT_TRUE(rig.shotgunAnim->isPlaying("Load"));
  for (auto* on : {&rig.pick->shootButton, &rig.pick->shootRay, &rig.pick->ammo})
    EXPECT_TRUE((*on)->activeSelf()) << (*on)->name();
  EXPECT_FALSE(rig.nameText("AmmoText")->activeSelf());

  // Named differently from the Item used before, so the lookup at the end can mean only these
  // shells.
  engine::Object* more = rig.ahead("MoreShells", "ammo", 2.0f);
  rig.passes(1);
  rig.pick->pickUp = true;
  rig.passes(1);
  EXPECT_TRUE(rig.hintText("ShotgunLoadedText")->activeSelf());
  EXPECT_EQ(rig.tw.scene().find("MoreShells"), more) << "the shells stay where they are";
  // The refused press must not unload the gun either.
  EXPECT_TRUE(rig.pick->oldShotgunLoaded);
}
