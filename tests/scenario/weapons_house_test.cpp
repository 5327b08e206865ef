// The weapons in the real house, played as a player would: the weapon picked up from the floor
// with the hand, loaded by looking at its ammunition and pressing the hand again, then fired at
// her with the fire key. A hit puts her down (the arrow and the shot into the knock-out, the spray
// into blindness); a miss or an empty weapon does not.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/scene.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/render/mesh_renderer.h"
#include "game/interaction/pepper_spray.h"
#include "game/interaction/pick_up.h"
#include "game/player/camera_follow_example.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "tests/scenario/look_house.h"

namespace {

using engine::vec3;
using look_scenario::LookHouse;

// The living room, at its window wall, looking across the room: open floor for eight metres.
constexpr vec3 kHim{5.0f, 0.0f, 1.2f};
constexpr float kDeadAhead = 0.0f;
constexpr float kAwayFromHer = 90.0f;
constexpr vec3 kAtticStore{25.0f, 7.2f, 10.0f};
constexpr vec3 kBeforeTheGarageDoor{27.5f, 0.0f, 3.7f};  // in the kitchen
// Where things are laid for him: far enough that he looks down at them within his view's tilt.
constexpr float kLaidAhead = 2.2f;

struct Weapon {
  const char* name;
  const char* weapon;  // the template lying on the floor
  const char* model;   // its hand model
  const char* ammo;    // its ammunition's template, or none
  float herDistance;   // metres ahead where she stands
  bool game::EnemyAIMorga::*hit;
  const char* fallen;          // what lies in her place once she is down, or none
  double fallsWithin;          // seconds from the press
  bool game::PickUp::*loaded;  // emptied by the shot, or none
};

struct WeaponHouse : LookHouse {
  game::EnemyAIMorga* her = nullptr;

  WeaponHouse() {
    her = tw.scene().findPath("MorgaParent")->getComponent<game::EnemyAIMorga>();
    keepHerWaiting();
  }

  // The morning hands her logic over a moment after his: she waits until the test puts her in
  // front of him.
  void keepHerWaiting() {
    for (int frame = 0; frame < 60 * 5 && !her->enabled(); ++frame) frames(1);
    her->setEnabled(false);
  }
  // The next morning, up to the hand-over.
  void sleepOnIt() {
    nextDay();
    keepHerWaiting();
  }

  // Lays a fresh copy on the floor ahead of him, each beside the one before.
  engine::Object* lay(const char* templ) {
    place(kHim, kDeadAhead);
    const float side = -0.6f + 0.6f * float(laid_++ % 3);
    return tw.scene().instantiate(engine::Template{templ}, kHim + vec3(side, 0.3f, kLaidAhead),
                                  engine::quat(1, 0, 0, 0));
  }
  // A key pressed as a player taps it: down one frame, up the next.
  void press(const char* key) {
    tw.key(key, true);
    frames(1);
    tw.key(key, false);
    frames(4);
  }
  // Looks down at what lies on the floor and takes it (or loads it) with the hand key.
  bool takeFromTheFloor(const char* templ) {
    engine::Object* it = lay(templ);
    frames(30);  // it settles on the floor
    if (!aimAt(*it)) return false;
    press("E");
    frames(6);
    return true;
  }
  // She stands `distance` ahead, facing him, and he looks her in the eye; then her logic runs.
  void herAhead(float distance) {
    auto* agent = her->object().getComponent<engine::NavMeshAgent>();
    agent->warp(kHim + vec3(0, 0, distance));
    her->transform().setRotation(engine::quatFromEuler({0, 180, 0}));
    place(kHim, kDeadAhead);
    // She is no item: the look loop has no handler of hers to report.
    (void)aimAt(*tw.scene().findPath("MorgaParent/MorgaEye"));
    her->setEnabled(true);
  }
  std::size_t count(const std::string& name) {
    std::size_t n = 0;
    for (engine::Object* o : tw.scene().findAllWithTag("noiseobject")) n += o->name() == name;
    return n;
  }

 private:
  int laid_ = 0;
};

class WeaponOnHer : public ::testing::TestWithParam<Weapon> {};

TEST_P(WeaponOnHer, PickedUpLoadedAndFiredItPutsHerDown) {
  const Weapon& w = GetParam();
  WeaponHouse h;
  ASSERT_TRUE(h.takeFromTheFloor(w.weapon)) << "looking at the " << w.name;
  ASSERT_TRUE(h.pick->have(w.model)) << "the hand took the " << w.name;
  if (w.ammo) {
    ASSERT_TRUE(h.takeFromTheFloor(w.ammo)) << "looking at the " << w.name << "'s ammunition";
    ASSERT_TRUE(h.pick->*w.loaded) << "the " << w.name << " is loaded";
  }

  h.herAhead(w.herDistance);
  ASSERT_FALSE(h.her->*w.hit);
  const double pressed = h.tw.time().unscaledTime;
  h.press("R");
  double downAt = -1;
  for (int frame = 0; frame < 60 * 5 && downAt < 0; ++frame) {
    h.frames(1);
    const bool fell = w.fallen ? h.tw.scene().find(w.fallen) != nullptr : h.her->*w.hit;
    if (fell) downAt = h.tw.time().unscaledTime - pressed;
  }
  ASSERT_GE(downAt, 0) << "the " << w.name << " did not put her down: " << h.her->situation;
  EXPECT_TRUE(h.her->*w.hit);
  EXPECT_LE(downAt, w.fallsWithin);
  EXPECT_TRUE(h.her->struck());
  EXPECT_FALSE(h.her->playerHaveTeddy);
  EXPECT_FALSE(h.her->playerGetCaught) << "she got him first";
  if (w.loaded) {
    EXPECT_FALSE(h.pick->*w.loaded) << "one shot, then it is empty";
  }
  EXPECT_EQ(h.tw.world().errorCount(), 0u);
  std::cout << w.name << ": down " << downAt << " s after the press from " << w.herDistance << " m\n";
}

INSTANTIATE_TEST_SUITE_P(
    Weapons, WeaponOnHer,
    ::testing::Values(
        // The arrow flies; she staggers three seconds before the limp body lies.
        Weapon{"crossbow", "newarmborst", "armborst", "ArrowPickup", 7.0f, &game::EnemyAIMorga::hitByArrow,
               "MorgaRagdoll(Clone)", 4.0, &game::PickUp::armborstArrowOK},
        // The shot strikes at once and throws her body.
        Weapon{"shotgun", "newoldShotgun", "oldShotgun", "newammo", 7.0f, &game::EnemyAIMorga::hitByGun,
               "MorgaForceRagdoll(Clone)", 0.5, &game::PickUp::oldShotgunLoaded},
        // The cloud reaches her just before she is close enough to lunge.
        Weapon{"pepper spray", "newpepperspray", "pepperspray", nullptr, 4.6f, &game::EnemyAIMorga::hitByPepper,
               nullptr, 0.5, nullptr}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (char& c : n)
        if (c == ' ') c = '_';
      return n;
    });

TEST(WeaponsInTheHouse, AShotThatMissesIsStillSpentAndHeard) {
  WeaponHouse h;
  ASSERT_TRUE(h.takeFromTheFloor("newoldShotgun"));
  ASSERT_TRUE(h.takeFromTheFloor("newammo"));
  ASSERT_TRUE(h.pick->oldShotgunLoaded);
  h.herAhead(7.0f);
  // He turns away from her and fires across the room at the wall.
  h.place(kHim, kAwayFromHer);
  const std::size_t noisesBefore = h.count("MorgaHearSound(Clone)");
  h.press("R");
  h.frames(30);
  EXPECT_FALSE(h.her->hitByGun);
  EXPECT_EQ(h.tw.scene().find("MorgaForceRagdoll(Clone)"), nullptr);
  EXPECT_FALSE(h.pick->oldShotgunLoaded) << "the shell is spent";
  EXPECT_FALSE(h.pick->ammo->activeSelf()) << "and no longer shows in the gun";
  EXPECT_FALSE(h.tw.scene().findPath("Canvas/Controls/ShootGunButtonHolder/ShootGunButton")->activeSelf());
  EXPECT_EQ(h.count("MorgaHearSound(Clone)"), noisesBefore + 1) << "the shot is heard";
  EXPECT_EQ(h.tw.world().errorCount(), 0u);
}

TEST(WeaponsInTheHouse, AnArrowAtTheWallLeavesHerStandingAndLiesToBeFetched) {
  WeaponHouse h;
  ASSERT_TRUE(h.takeFromTheFloor("newarmborst"));
  ASSERT_TRUE(h.takeFromTheFloor("ArrowPickup"));
  ASSERT_TRUE(h.pick->armborstArrowOK);
  h.herAhead(7.0f);
  h.place(kHim, kAwayFromHer);
  h.press("R");
  h.frames(60 * 3);
  EXPECT_FALSE(h.her->hitByArrow);
  EXPECT_FALSE(h.pick->armborstArrowOK);
  EXPECT_TRUE(h.tw.scene().findPath("HandHolder/ArmborstOladdad")->activeSelf()) << "the crossbow shows unloaded";
  EXPECT_NE(h.tw.scene().find("Arrow(Clone)"), nullptr) << "the arrow lies where it fell";
  EXPECT_EQ(h.tw.world().errorCount(), 0u);
}

// Without its ammunition a weapon cannot fire, and ammunition without its weapon stays put.
TEST(WeaponsInTheHouse, NoAmmunitionNoShot) {
  WeaponHouse h;
  ASSERT_TRUE(h.takeFromTheFloor("newammo"));
  EXPECT_TRUE(h.tw.scene().findPath("Canvas/HintTexts/NeedShotgunText")->activeSelf());
  EXPECT_FALSE(h.pick->oldShotgunLoaded);

  ASSERT_TRUE(h.takeFromTheFloor("newoldShotgun"));
  EXPECT_FALSE(h.tw.scene().findPath("Canvas/Controls/ShootGunButtonHolder/ShootGunButton")->activeSelf())
      << "an empty gun offers no trigger";
  h.herAhead(7.0f);
  const std::size_t noisesBefore = h.count("MorgaHearSound(Clone)");
  h.press("R");
  h.frames(30);
  EXPECT_FALSE(h.her->hitByGun);
  EXPECT_EQ(h.count("MorgaHearSound(Clone)"), noisesBefore) << "nothing fired";
  EXPECT_EQ(h.tw.world().errorCount(), 0u);
}

// The spray blinds her for thirty seconds and wakes the sensor that lets her recover when he
// comes close; each spray uses one of five, and a sixth press says the can is empty.
TEST(WeaponsInTheHouse, TheSprayBlindsHerAndRunsOutAfterFive) {
  WeaponHouse h;
  ASSERT_TRUE(h.takeFromTheFloor("newpepperspray"));
  auto& can = *h.tw.scene().findPath("GameController")->getComponent<game::checkSprayCounter>();
  h.herAhead(4.6f);
  h.press("R");
  h.frames(6);
  ASSERT_TRUE(h.her->hitByPepper);
  EXPECT_TRUE(h.her->hitByPepperStart);
  EXPECT_GT(h.her->blindTimer, 29.5f) << "blind for thirty seconds from the last touch of the cloud";
  EXPECT_TRUE(h.tw.scene().findPath("MorgaParent/MorgaCloseTrigger")->activeSelf());
  EXPECT_FLOAT_EQ(can.sprayCounter, 4.0f);

  // A press while the cloud is still out is lost and costs nothing.
  h.press("R");
  EXPECT_FLOAT_EQ(can.sprayCounter, 4.0f);
  engine::Object* empty = h.tw.scene().findPath("Canvas/Messages/sprayEmptyText");
  for (int spray = 0; spray < 4; ++spray) {
    h.frames(70);  // the cloud is out for a second
    h.press("R");
  }
  EXPECT_FLOAT_EQ(can.sprayCounter, 0.0f);
  EXPECT_FALSE(empty->activeSelf());
  h.frames(70);
  h.press("R");
  EXPECT_TRUE(empty->activeSelf()) << "the sixth press finds the can empty";
  EXPECT_FALSE(h.tw.scene().findPath("HandHolder/SprayParticle")->activeSelf());
  h.frames(60 * 3 + 30);
  EXPECT_FALSE(empty->activeSelf()) << "the message goes after three seconds";
  EXPECT_EQ(h.tw.world().errorCount(), 0u);
}

// Past the first day: once she is back on her feet and the day has ended, the shotgun picked up
// again and loaded with fresh shells puts her down again.
TEST(WeaponsInTheHouse, AfterTheDayEndsTheShotgunWorksAgain) {
  WeaponHouse h;
  for (int day = 1; day <= 2; ++day) {
    SCOPED_TRACE("day " + std::to_string(day));
    ASSERT_TRUE(h.takeFromTheFloor("newoldShotgun"));
    ASSERT_TRUE(h.takeFromTheFloor("newammo"));
    ASSERT_TRUE(h.pick->oldShotgunLoaded);
    h.herAhead(7.0f);
    ASSERT_FALSE(h.her->struck());
    h.press("R");
    h.frames(6);
    EXPECT_TRUE(h.her->hitByGun);
    EXPECT_NE(h.tw.scene().find("MorgaForceRagdoll(Clone)"), nullptr);
    EXPECT_EQ(h.tw.world().errorCount(), 0u);
    if (day == 2) break;
    // He waits in the attic store, where she never walks, until she has come back.
    h.place(kAtticStore, 0.0f);
    for (int frame = 0; frame < 60 * 120 && h.her->struck(); ++frame) h.frames(1);
    ASSERT_FALSE(h.her->struck()) << "she never came back";
    h.sleepOnIt();
  }
}

// The remote opens the garage door's lock only from the kitchen before it; from farther away
// it asks him to get closer. Once open, later presses only click.
TEST(WeaponsInTheHouse, TheRemoteOpensTheGarageDoorsLockFromCloseBy) {
  WeaponHouse h;
  engine::Object& door = *h.tw.scene().findPath("Doors/GarageDoor/Door");
  engine::Object& closer = *h.tw.scene().findPath("Canvas/Messages/needToGetCloserText");
  auto clicks = [&] {
    int n = 0;
    for (const auto& s : engine::AudioSystem::of(h.tw.world()).nullBackend()->started())
      n += s.label.clip == "remote_click";
    return n;
  };
  ASSERT_TRUE(h.takeFromTheFloor("newremote"));
  ASSERT_EQ(door.tag(), "smalldoorLocked");

  h.press("R");
  EXPECT_TRUE(closer.activeSelf()) << "from the living room";
  EXPECT_EQ(door.tag(), "smalldoorLocked");
  EXPECT_EQ(clicks(), 1);
  h.frames(60 * 3 + 30);
  EXPECT_FALSE(closer.activeSelf()) << "the message goes after three seconds";

  h.place(kBeforeTheGarageDoor, 90.0f);
  h.press("R");
  EXPECT_EQ(door.tag(), "smalldoorClosed") << "an ordinary closed small door now";
  EXPECT_FALSE(closer.activeSelf());
  EXPECT_FALSE(h.tw.scene().findPath("GarageParts/RemoteLock/RemoteLockBox")->activeSelf());
  EXPECT_TRUE(h.tw.scene().findPath("GarageParts/RemoteLock/RemoteLockOpen")->activeSelf());
  EXPECT_TRUE(h.tw.scene().findPath("Sounds/LockSound")->activeSelf());
  const engine::Color lamp = h.tw.scene()
                                 .findPath("GarageParts/RemoteLock/RemoteLockLamp")
                                 ->getComponent<engine::MeshRenderer>()
                                 ->material()
                                 .color;
  EXPECT_EQ(lamp.g, 1.0f);
  EXPECT_EQ(lamp.r, 0.0f);

  // Walked away again, the open lock asks nothing of him.
  h.place(kHim, kDeadAhead);
  h.press("R");
  EXPECT_FALSE(closer.activeSelf());
  EXPECT_EQ(door.tag(), "smalldoorClosed");
  EXPECT_EQ(clicks(), 3) << "every press clicks";
  EXPECT_EQ(h.tw.world().errorCount(), 0u);
}

}  // namespace
