// The hiding places on a small stage: a hide button of each kind with the objects it switches, the
// view from under a bed turning to her, and the zones where she cannot reach him.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/escape/inactivate_buttons.h"
#include "game/interaction/pepper_spray.h"
#include "game/player/bed_eyes.h"
#include "game/player/camera_follow_example.h"
#include "game/player/hide_buttons.h"
#include "game/player/hiding_zones.h"
#include "game/player/sensitivity.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "game/pursuer/sound_effects.h"
#include "tests/support/test_world.h"
#include "tests/support/wire.h"

namespace {

using engine::vec3;
using E = game::EnemyAIMorga;

constexpr const char* kButton = "TestCanvas/HideButton";
// Everything the button hides as he gets in; all but the last three come back as he gets out.
const std::vector<std::string> kBackOnLeaving = {"JoystickParent",    "CrouchButtonParent",   "DropButtonHolder",
                                                 "ShootButtonHolder", "ShootGunButtonHolder", "SprayButtonHolder"};
const std::vector<std::string> kStayHidden = {"PickUpButton", "OpenDoorButton", "MittenRing"};

float yawOf(const engine::Object& o) { return o.transform().eulerAngles().y; }
float angleBetween(vec3 a, vec3 b) {
  return std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f));
}
// Angles in degrees, compared on the circle.
::testing::AssertionResult sameHeading(float actual, float expected) {
  const float off = std::abs(std::remainder(actual - expected, 360.0f));
  if (off < 0.5f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "heading " << actual << ", expected " << expected;
}

// The stage: him, her, the controls, the sound table, the hiding view and the button.
struct Stage {
  testing_support::TestWorld tw;
  engine::Object* player = tw.create("Player");
  engine::Object* morgaObject = tw.create("MorgaParent");
  E* morga = nullptr;
  engine::Object* view = tw.create("HidingView");
  engine::Object* lid = tw.create("CoffinLock");
  engine::Object* stand = tw.create("StandPoint");
  engine::Button* button = tw.screenButton("HideButton", {1000, 100, 120, 120}, "hide");

  Stage() {
    player->setTag("Player");
    player->addComponent<engine::BoxCollider>();
    morga = morgaObject->addComponent<E>();
    morga->setEnabled(false);  // only her flags are read and written here
    for (const auto* list : {&kBackOnLeaving, &kStayHidden})
      for (const std::string& name : *list) tw.create(name);
    for (const char* name : {"SpraySound", "SprayParticle"}) tw.create(name);
    // The spray button's own component, whose running spray the way out cuts short.
    engine::Object* sprayButton = tw.create("SprayButton");
    sprayButton->addComponent<game::sprayPepper>()->btn1 = sprayButton->addComponent<engine::Button>();
    auto* sounds = tw.create("SoundEffects")->addComponent<game::soundEffects>();
    sounds->bedNer.name = "hide";
    sounds->bedUpp.name = "climb_out_of_bed";
    sounds->inCoffin.name = "crouch";
    sounds->OutCoffin.name = "door_creak";
    view->setActive(false);
    stand->transform().setPosition({4.0f, 1.4f, -2.0f});
    player->transform().setEulerAngles({0, 33, 0});
  }

  // The fields every hide button shares, by the names the house wires.
  std::vector<testing_support::Link> commonLinks() const {
    return {{"btn1", kButton},
            {"button", kButton},
            {"player", "Player"},
            {"morga", "MorgaParent"},
            {"underBedCam", "HidingView"},
            {"playerPosition", "StandPoint"},
            {"joystick", "JoystickParent"},
            {"crouchButton", "CrouchButtonParent"},
            {"dropButtonHolder", "DropButtonHolder"},
            {"shootButtonHolder", "ShootButtonHolder"},
            {"shootGunButtonHolder", "ShootGunButtonHolder"},
            {"sprayButtonHolder", "SprayButtonHolder"},
            {"spraySoundholder", "SpraySound"},
            {"sprayParticle", "SprayParticle"},
            {"sprayButton", "SprayButton"},
            {"pickupButton", "PickUpButton"},
            {"openDoorButton", "OpenDoorButton"},
            {"mittenRing", "MittenRing"},
            {"soundHolder", "SoundEffects"}};
  }

  game::HideButton* bed(int n) {
    auto* b = button->object().addComponent<game::bedButton>();
    b->bed = n;
    auto links = commonLinks();
    links.push_back({"underBed", "HidingView"});
    testing_support::wire(*b, links);
    return b;
  }
  game::coffinButton* coffin(int n) {
    auto* c = button->object().addComponent<game::coffinButton>();
    c->coffin = n;
    c->lockRotXNer = -8;
    c->lockRotXUpp = 2;
    auto links = commonLinks();
    links.push_back({"inCoffin", "HidingView"});
    links.push_back({"coffinLock", "CoffinLock"});
    testing_support::wire(*c, links);
    return c;
  }

  bool on(const std::string& path) { return tw.scene().findPath(path)->activeSelf(); }
  std::string face() { return button->object().getComponent<engine::Image>()->icon; }
  std::vector<std::string> clipsStarted() {
    std::vector<std::string> out;
    for (auto& s : engine::AudioSystem::of(tw.world()).nullBackend()->started()) out.push_back(s.label.clip);
    return out;
  }
};

// One hiding place: which button, her two flags, the view's yaw in, his heading out, the clips.
struct PlaceRow {
  const char* name;
  bool coffin;
  int number;
  bool E::*hiding;
  bool E::*place;
  float viewYaw;
  float leaveYaw;
  const char* inClip;
  const char* outClip;
};
void PrintTo(const PlaceRow& row, std::ostream* os) { *os << row.name; }

class HidePlace : public ::testing::TestWithParam<PlaceRow> {};

TEST_P(HidePlace, OneClickHidesHimAndTellsHerTheNextBringsHimOutAtTheStandPoint) {
  const PlaceRow row = GetParam();
  Stage s;
  game::HideButton* hide = row.coffin ? static_cast<game::HideButton*>(s.coffin(row.number)) : s.bed(row.number);
  s.tw.frames(1);
  EXPECT_EQ(s.face(), "hide");
  s.morga->playerNearMorga = true;

  s.tw.tap(kButton);
  EXPECT_TRUE(hide->PlayerHiding);
  EXPECT_FALSE(s.player->activeSelf()) << "his body is off";
  EXPECT_TRUE(s.view->activeSelf()) << "the view is the hiding place's";
  EXPECT_TRUE(sameHeading(s.view->transform().localEulerAngles().y, row.viewYaw));
  EXPECT_TRUE(s.morga->*row.hiding);
  EXPECT_TRUE(s.morga->*row.place);
  EXPECT_FALSE(s.morga->playerNearMorga);
  for (const auto* list : {&kBackOnLeaving, &kStayHidden})
    for (const std::string& name : *list) EXPECT_FALSE(s.on(name)) << name << " is hidden while he hides";
  EXPECT_EQ(s.face(), "unhide");
  if (row.coffin) {
    EXPECT_TRUE(sameHeading(s.lid->transform().localEulerAngles().x, -8)) << "the lid comes down over him";
  }

  s.tw.scene().findPath("SprayParticle")->setActive(true);
  s.tw.tap(kButton);
  EXPECT_FALSE(hide->PlayerHiding);
  EXPECT_TRUE(s.player->activeSelf());
  EXPECT_FALSE(s.view->activeSelf());
  EXPECT_LT(glm::distance(s.player->transform().position(), s.stand->transform().position()), 0.01f);
  EXPECT_TRUE(sameHeading(yawOf(*s.player), row.leaveYaw));
  EXPECT_FALSE(s.morga->*row.hiding);
  EXPECT_FALSE(s.morga->*row.place);
  for (const std::string& name : kBackOnLeaving) EXPECT_TRUE(s.on(name)) << name << " comes back";
  for (const std::string& name : kStayHidden) EXPECT_FALSE(s.on(name)) << name << " waits for its own control";
  EXPECT_FALSE(s.on("SpraySound"));
  EXPECT_FALSE(s.on("SprayParticle")) << "leaving stops the spray";
  EXPECT_EQ(s.face(), "hide");
  if (row.coffin) {
    EXPECT_TRUE(sameHeading(s.lid->transform().localEulerAngles().x, 2));
  }
  EXPECT_EQ(s.clipsStarted(), (std::vector<std::string>{row.inClip, row.outClip}));
  EXPECT_EQ(s.tw.world().errorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Places, HidePlace,
                         ::testing::Values(PlaceRow{"Bed1", false, 1, &E::playerHidingUnderBed, &E::hidingUnderBed1,
                                                    -90, 90, "hide", "climb_out_of_bed"},
                                           PlaceRow{"Bed2", false, 2, &E::playerHidingUnderBed, &E::hidingUnderBed2,
                                                    -90, 0, "hide", "climb_out_of_bed"},
                                           PlaceRow{"Bed3", false, 3, &E::playerHidingUnderBed, &E::hidingUnderBed3,
                                                    -90, -90, "hide", "climb_out_of_bed"},
                                           PlaceRow{"HouseCoffin", true, 1, &E::playerHidingInCoffin,
                                                    &E::hidingInCoffin4, -180, 0, "crouch", "door_creak"},
                                           PlaceRow{"BackyardCoffin", true, 2, &E::playerHidingInCoffinBackyard,
                                                    &E::hidingInCoffinBY, -180, 0, "crouch", "door_creak"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Only his own place's flag is touched: the other beds' flags are left as she has them.
TEST(HideButton, ABedSetsOnlyItsOwnPlaceFlag) {
  Stage s;
  s.bed(2);
  s.tw.frames(1);
  s.tw.tap(kButton);
  EXPECT_TRUE(s.morga->hidingUnderBed2);
  EXPECT_FALSE(s.morga->hidingUnderBed1 || s.morga->hidingUnderBed3 || s.morga->playerHidingInCoffin);
}

// The H key is a finger on the button: it hides him and brings him out the same way.
TEST(HideButton, TheKeyPressesTheButton) {
  Stage s;
  game::HideButton* hide = s.bed(1);
  s.tw.frames(1);
  for (bool hidden : {true, false}) {
    s.tw.key("H", true);
    s.tw.frames(1);
    s.tw.key("H", false);
    s.tw.frames(1);
    EXPECT_EQ(hide->PlayerHiding, hidden);
    EXPECT_EQ(s.player->activeSelf(), !hidden);
  }
}

// A day end lets the button go while he hides and puts it away; shown again next day it offers
// to hide, not to come out.
TEST(HideButton, PutAwayByTheDayEndItComesBackWithTheHideFace) {
  Stage s;
  game::HideButton* hide = s.bed(3);
  s.tw.frames(1);
  s.tw.tap(kButton);
  ASSERT_EQ(s.face(), "unhide");
  hide->PlayerHiding = false;
  s.button->object().setActive(false);
  s.button->object().setActive(true);
  EXPECT_EQ(s.face(), "hide");
}

// A row number the tables do not have is a wiring fault: the click stops before anything moves.
TEST(HideButton, AnUnknownPlaceStopsTheClickBeforeAnythingChanges) {
  Stage s;
  s.bed(4);
  s.tw.frames(1);
  s.tw.tap(kButton);
  EXPECT_TRUE(s.player->activeSelf());
  EXPECT_FALSE(s.view->activeSelf());
  EXPECT_GE(s.tw.world().errorCount(), 1u);
}

// Under a bed: he looks left and right with the pad's controller until she looks under it; then
// the view turns to her at no more than its rate and his look is taken from him.
struct UnderBed {
  testing_support::TestWorld tw;
  engine::Object* rig = tw.create("UnderBed1");
  engine::Object* cam = tw.create("BedCam1", rig);
  engine::Object* her = tw.create("MorgaParent");
  game::bedEyes* eyes = nullptr;
  game::CameraFollowExample* look = nullptr;

  UnderBed() {
    rig->transform().setPosition({0, 0.25f, 0});
    rig->transform().setEulerAngles({0, 180, 0});
    tw.create("SensitivityHolder")->addComponent<game::saveSensitivityData>();
    tw.create("Player");
    look = cam->addComponent<game::CameraFollowExample>();
    testing_support::wire(*look, {{"player", "UnderBed1/BedCam1"},
                                  {"playerHead", "UnderBed1/BedCam1"},
                                  {"playerActive", "Player"},
                                  {"senseHolder", "SensitivityHolder"}});
    eyes = cam->addComponent<game::bedEyes>();
    eyes->speed = 1.5f;
    testing_support::wire(*eyes, {{"morga", "MorgaParent"}, {"playerStop", "UnderBed1/BedCam1"}});
  }
};

TEST(BedEyes, AtRestTheViewLooksOutFromUnderTheBed) {
  UnderBed u;
  u.tw.frames(1);
  EXPECT_TRUE(sameHeading(u.cam->transform().localEulerAngles().y, -90));
  EXPECT_TRUE(sameHeading(yawOf(*u.cam), 90)) << "the rig turns the -90 out of the open side";
  EXPECT_TRUE(u.look->enabled());
}

TEST(BedEyes, SheLooksUnderAndTheViewTurnsToHerWithinItsRate) {
  UnderBed u;
  // She stands behind the view's shoulder, 135 degrees round from where it looks.
  u.her->transform().setPosition({-3.0f, 0.0f, 3.0f});
  u.tw.frames(1);
  const auto toHer = [&] { return u.her->transform().position() - u.cam->transform().position(); };
  const float before = angleBetween(u.cam->transform().forward(), toHer());
  ASSERT_GT(before, 1.5f);
  u.eyes->lookAtMorga = true;

  const float step = u.eyes->speed * testing_support::TestWorld::kFrame;
  float left = before;
  for (int frame = 0; frame < 10; ++frame) {
    u.tw.frames(1);
    const float now = angleBetween(u.cam->transform().forward(), toHer());
    EXPECT_NEAR(left - now, step, 0.01f) << "frame " << frame << ": the full rate, no more";
    left = now;
  }
  EXPECT_FALSE(u.look->enabled()) << "his look is taken from him";
  u.tw.run(before / u.eyes->speed);
  EXPECT_LT(angleBetween(u.cam->transform().forward(), toHer()), 0.01f) << "in the end it looks straight at her";
  EXPECT_NEAR(glm::length(u.cam->transform().forward()), 1.0f, 1e-4f);
}

// The hiding zones, each with her flags while he is in and once he leaves; someone else in the
// zone changes nothing.
TEST(HidingZones, WhileHeIsInTheZoneSheIsToldHeHides) {
  testing_support::TestWorld tw;
  auto* her = tw.create("MorgaParent")->addComponent<E>();
  her->setEnabled(false);
  engine::Object* him = tw.create("Player");
  him->setTag("Player");
  auto* body = him->addComponent<engine::BoxCollider>();
  auto* other = tw.create("Box")->addComponent<engine::BoxCollider>();
  auto* nook = tw.add<game::hideTrigger>("WardrobeHideZone");
  auto* cell = tw.add<game::closePrisonDoorSimple>("PrisonHideZone");
  testing_support::wire(*nook, {{"morga", "MorgaParent"}});
  testing_support::wire(*cell, {{"morga", "MorgaParent"}});

  nook->onTriggerStay(*other);
  EXPECT_FALSE(her->playerHiding || her->playerInHole);
  nook->onTriggerStay(*body);
  EXPECT_TRUE(her->playerHiding && her->playerInHole);
  nook->onTriggerExit(*body);
  EXPECT_FALSE(her->playerHiding || her->playerInHole);

  cell->onTriggerEnter(*other);
  EXPECT_FALSE(her->playerHiding);
  cell->onTriggerEnter(*body);
  EXPECT_TRUE(her->playerHiding);
  EXPECT_FALSE(her->playerInHole) << "the cell is no hole";
  cell->onTriggerExit(*body);
  EXPECT_FALSE(her->playerHiding);
}

TEST(InactivateButtons, TheCarButtonsGoWhileHeStandsInTheZone) {
  testing_support::TestWorld tw;
  engine::Object* him = tw.create("Player");
  him->setTag("Player");
  auto* body = him->addComponent<engine::BoxCollider>();
  auto* other = tw.create("Box")->addComponent<engine::BoxCollider>();
  for (const char* name : {"ForwardButton", "ReverseButton", "StartCarButton"}) tw.create(name);
  auto* zone = tw.add<game::inactivateButtons>("CarButtonZone");
  testing_support::wire(
      *zone, {{"forwardButton", "ForwardButton"}, {"backButton", "ReverseButton"}, {"startButton", "StartCarButton"}});
  zone->onTriggerStay(*other);
  for (const char* name : {"ForwardButton", "ReverseButton", "StartCarButton"})
    EXPECT_TRUE(tw.scene().findPath(name)->activeSelf()) << name;
  zone->onTriggerStay(*body);
  for (const char* name : {"ForwardButton", "ReverseButton", "StartCarButton"})
    EXPECT_FALSE(tw.scene().findPath(name)->activeSelf()) << name;
}

}  // namespace
