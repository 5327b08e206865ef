// Found under a bed: the screen goes black while she looks, the bed he hid under is put back and
// the next morning starts as after any other capture.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/animation.h"
#include "engine/core/fields.h"
#include "engine/ui/image.h"
#include "game/doors/open_doors.h"
#include "game/interaction/pick_up.h"
#include "game/player/camera_follow_example.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "game/pursuer/music_faders.h"
#include "game/state/background_sound.h"
#include "game/state/end_day.h"
#include "game/state/player_caught_under_bed.h"
#include "game/state/start_new_day.h"
#include "tests/game/state/day_rig.h"

namespace {

using testing_support::TestWorld;

// The under-bed view's flag and the hide button's, as their own components will list them.
class UnderBedViewProbe final : public engine::Component {
  COMPONENT_TYPE(UnderBedViewProbe)
 public:
  bool lookAtMorga = false;
  void fields(engine::Fields& f) override { LH_FIELD(f, lookAtMorga); }
};
class HideButtonProbe final : public engine::Component {
  COMPONENT_TYPE(HideButtonProbe)
 public:
  bool PlayerHiding = false;
  void fields(engine::Fields& f) override { LH_FIELD(f, PlayerHiding); }
};

// Degrees between two local rotations' forward directions.
float degreesApart(engine::quat a, engine::quat b) {
  const float c = glm::dot(a * engine::kForward, b * engine::kForward);
  return glm::degrees(std::acos(std::clamp(c, -1.0f, 1.0f)));
}

struct UnderBedWorld {
  // He hides under `bed` (1..3): his body off, that bed's view shown and turned to her as her
  // look under the bed left it, its button held down; she has just looked.
  explicit UnderBedWorld(int bed) : bed(bed) {
    tw.run(day_test::kOpeningSeconds + 0.5);
    for (int b = 1; b <= 3; ++b) {
      const std::string n = std::to_string(b);
      views[b - 1] = rig["BedCam" + n]->addComponent<UnderBedViewProbe>();
      buttons[b - 1] = rig["BedButton" + n]->addComponent<HideButtonProbe>();
      rig["BedCam" + n]->transform().setLocalEulerAngles(kTurnedToHer);
    }
    const std::string n = std::to_string(bed);
    rig["Player"]->setActive(false);
    rig["UnderBed" + n]->setActive(true);
    rig["BedCam" + n]->getComponent<game::CameraFollowExample>()->setEnabled(false);
    views[bed - 1]->lookAtMorga = true;
    rig["BedButton" + n]->setActive(true);
    buttons[bed - 1]->PlayerHiding = true;
    rig["AllBedButtons"]->setActive(false);

    auto& m = *rig.morga;
    m.playerHidingUnderBed = m.morgaLookUnderBed = m.huntPlayer = m.playerGetCaught = m.attackingPlayer = true;
    (bed == 1 ? m.hidingUnderBed1 : bed == 2 ? m.hidingUnderBed2 : m.hidingUnderBed3) = true;
    m.playerInHole = m.spiderIsDead = true;
    for (const char* on : {"JoystickParent", "CrouchButtonParent", "OptionButton", "SpraySound", "BastuSteam",
                           "MittPrick", "CoffinButton1"})
      rig[on]->setActive(true);
    rig["RemoteAndSprayButtonParent"]->setActive(false);
    rig["MorgaParent"]->transform().setPosition({3, 0, -8});
    rig["Main Camera"]->transform().setLocalEulerAngles({25, 0, 0});
    rig.look->rotationx = -25;
  }
  // As her decision step asks for it: by name, of the game controller.
  void sheFoundHim() { rig.controller->sendMessage("EndDayUnderBed"); }
  engine::Object* view() { return rig["BedCam" + std::to_string(bed)]; }

  static constexpr engine::vec3 kTurnedToHer{12, 40, 0};
  int bed;
  TestWorld tw;
  day_test::DayRig rig{tw};
  UnderBedViewProbe* views[3]{};
  HideButtonProbe* buttons[3]{};
};

class CaughtUnderBed : public ::testing::TestWithParam<int> {};

TEST_P(CaughtUnderBed, HisBedIsPutBackAndTheNextDayStarts) {
  UnderBedWorld w(GetParam());
  auto& rig = w.rig;
  const int bed = w.bed;
  for (int i = 0; i < 2; ++i) w.tw.create("sprung")->setTag("BearTrapActivated");
  w.tw.create("armed")->setTag("beartrap");

  w.sheFoundHim();
  EXPECT_FALSE(rig["MittPrick"]->activeSelf());
  w.tw.run(1.65);
  EXPECT_FALSE(rig["TeddyMusic"]->getComponent<game::fadeUpDownTeddyMusic>()->playerCaught) << "she still looks";
  w.tw.run(0.1);  // 1.75 s: the music is told, black within 0.2 s
  EXPECT_TRUE(rig["TeddyMusic"]->getComponent<game::fadeUpDownTeddyMusic>()->playerCaught);
  EXPECT_TRUE(rig["MorgaHuntMusic"]->getComponent<game::fadeUpDownMorgaHunt>()->playerCaught);
  w.tw.run(0.25);
  EXPECT_FLOAT_EQ(rig.image("BlackScreen")->alpha(), 1);
  EXPECT_FALSE(rig.ambience->fadeDown);
  w.tw.run(1.7);  // 3.7 s
  EXPECT_TRUE(rig.ambience->fadeDown) << "the ambience fades";
  EXPECT_TRUE(w.view()->activeInHierarchy()) << "the view stays until the screen has been black a while";

  w.tw.run(3.0);  // 6.7 s: he is out from under the bed for a moment
  EXPECT_TRUE(rig["Player"]->activeSelf());
  EXPECT_TRUE(rig.doorControl->playerTaken);
  EXPECT_TRUE(rig.pickUp->playerTaken && rig.pickUp->dropObject) << "what he held is dropped";
  EXPECT_EQ(rig.look->rotationx, 0);
  EXPECT_NEAR(glm::length(rig["Main Camera"]->transform().localEulerAngles()), 0, 1e-3f);
  EXPECT_FALSE(rig["UnderBed" + std::to_string(bed)]->activeSelf()) << "the view goes";
  EXPECT_LT(degreesApart(w.view()->transform().localRotation(),
                         engine::quatFromEuler({0, game::playerCaughtUnderBed::kRestYaw[bed - 1], 0})),
            0.01f)
      << "turned back to its rest yaw";
  EXPECT_FALSE(w.views[bed - 1]->lookAtMorga);
  EXPECT_TRUE(w.view()->getComponent<game::CameraFollowExample>()->enabled()) << "its look is free again";
  EXPECT_FALSE(w.buttons[bed - 1]->PlayerHiding);
  EXPECT_FALSE(rig["BedButton" + std::to_string(bed)]->activeSelf());
  EXPECT_TRUE(rig["AllBedButtons"]->activeSelf());
  for (int other = 1; other <= 3; ++other) {
    if (other == bed) continue;
    EXPECT_LT(degreesApart(rig["BedCam" + std::to_string(other)]->transform().localRotation(),
                           engine::quatFromEuler(UnderBedWorld::kTurnedToHer)),
              0.01f)
        << "bed " << other << " was not in use";
  }

  w.tw.run(0.15);  // 6.85 s: everything back
  EXPECT_FALSE(rig["Player"]->activeSelf());
  EXPECT_TRUE(rig["PlayerInBed"]->activeSelf());
  EXPECT_FALSE(rig.doorControl->playerTaken);
  EXPECT_FALSE(rig.pickUp->playerTaken);
  EXPECT_NEAR(glm::distance(rig["Player"]->transform().position(), rig["PlayerStartPos"]->transform().position()), 0,
              1e-4f);
  EXPECT_NEAR(glm::distance(rig["MorgaParent"]->transform().position(), rig["MorgaStartPos"]->transform().position()),
              0, 1e-4f);
  EXPECT_TRUE(rig["MorgaParent"]->activeSelf());
  for (const char* name : {"JoystickParent/Joystick", "JoystickParent/JoystickRing"}) {
    std::string path(name);
    EXPECT_FLOAT_EQ(rig.image(path.substr(path.find('/') + 1))->alpha(), 0.5f) << name;
  }
  for (const char* off :
       {"JoystickParent", "CrouchButtonParent", "OptionButton", "SpraySound", "BastuSteam", "MittPrick", "DropButton"})
    EXPECT_FALSE(rig[off]->activeSelf()) << off;
  for (const char* on : {"DropButtonHolder", "ShootButtonHolder", "RemoteAndSprayButtonParent", "AllBedButtons"})
    EXPECT_TRUE(rig[on]->activeSelf()) << on;
  const auto& m = *rig.morga;
  EXPECT_FALSE(m.enabled());
  EXPECT_FALSE(m.playerGetCaught || m.attackingPlayer || m.huntPlayer || m.morgaLookUnderBed);
  EXPECT_FALSE(m.hidingUnderBed1 || m.hidingUnderBed2 || m.hidingUnderBed3 || m.playerHidingUnderBed);
  EXPECT_FALSE(m.playerInHole || m.spiderIsDead);
  EXPECT_EQ(rig.clips("PlayerInBed")->speed("PlayerInBed"), -50) << "snapped to its first frame";
  EXPECT_EQ(rig.days->daysCounter, 2) << "the next morning began";
  EXPECT_EQ(rig.clips("door1")->lastPlayed(), "InnerdoorClose") << "the doors close";
  w.tw.frames(1);
  EXPECT_TRUE(w.tw.scene().findAllWithTag("BearTrapActivated").empty()) << "sprung traps removed";
  EXPECT_EQ(w.tw.scene().findAllWithTag("beartrap").size(), 1u) << "an armed trap keeps its own timer";

  // The next morning hands over as after any capture: title, wake-up, the joystick's fade.
  w.tw.run(16);
  EXPECT_TRUE(rig["Player"]->activeSelf());
  EXPECT_TRUE(rig.morga->enabled());
  EXPECT_EQ(w.tw.world().errorCount(), 0u);
}
INSTANTIATE_TEST_SUITE_P(Beds, CaughtUnderBed, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "Bed" + std::to_string(info.param); });

// It is no ordinary day end: it neither looks at nor takes the day end's guard, and leaves what
// only the ordinary day end resets.
TEST(CaughtUnderBed, RunsBesideTheDayEndsGuardAndLeavesWhatOnlyTheDayEndResets) {
  UnderBedWorld w(2);
  auto& rig = w.rig;
  rig.end->enDayStart = true;  // as if a day end were under way
  auto& m = *rig.morga;
  m.dontHitPlayer = m.playerInPrison = true;
  rig["CoffinButton1"]->setActive(true);

  w.sheFoundHim();
  w.tw.run(7.0);
  EXPECT_EQ(rig.days->daysCounter, 2) << "the next morning began all the same";
  EXPECT_TRUE(rig.end->enDayStart) << "the guard is not its own";
  for (auto* sound : rig.sounds) EXPECT_FALSE(sound->fadeUp || sound->fadeDown) << "the day end's sounds alone";
  EXPECT_TRUE(m.dontHitPlayer && m.playerInPrison);
  EXPECT_TRUE(rig["CoffinButton1"]->activeSelf());
  EXPECT_TRUE(rig["CameraSeeTrigger"]->activeSelf());
}

// A house whose beds have no hiding places yet leaves the bed references unset: the beds are
// skipped and the rest runs.
TEST(CaughtUnderBed, BedsWithoutTheirViewsAndButtonsAreSkipped) {
  UnderBedWorld w(1);
  auto& rig = w.rig;
  for (auto* beds : {&rig.underBed->bedCam, &rig.underBed->bedCamHolder, &rig.underBed->bedButton})
    for (auto& ref : *beds) ref.reset();
  w.sheFoundHim();
  w.tw.run(7.0);
  EXPECT_EQ(rig.days->daysCounter, 2);
  EXPECT_TRUE(rig["UnderBed1"]->activeSelf()) << "not its to switch";
  EXPECT_EQ(w.tw.world().errorCount(), 0u);
}

}  // namespace
