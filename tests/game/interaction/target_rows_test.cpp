// Every target of the look loop, pressed without its item and with it: without, the press shows
// the target's hint for the hint's time and takes, sets and moves nothing; with, the target does
// what it is for (the flag another subsystem reads, the object shown or hidden, what becomes of
// the looked-at object) and the item is used up or stays in the hand. The expectations are
// written out here from the game's rules, not read from the rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/anim/animation.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/interaction/look_dispatch.h"
#include "game/interaction/pick_up.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "tests/game/interaction/target_rig.h"

using target_rig::TargetRig;

namespace {

// What becomes of the looked-at object.
enum class Fate { Stays, Untagged, Destroyed, LoosePlank };

struct TargetCase {
  const char* tag;
  const char* item;    // hand model needed; nullptr: worked by hand
  const char* hint;    // shown on a press without it
  const char* flag;    // "Type.field" set (or counted, or called) with it; nullptr for none
  const char* shown;   // object shown by the effect
  const char* hidden;  // object hidden by the effect
  const char* clip;    // clip played on the looked-at object
  Fate fate;
  bool falls;
  bool usedUp;
  const char* sound;  // PickUp's own sound with the item
};

// clang-format off
const TargetCase kTargets[] = {
    {"bluekabel", "avbitare", "NeedAvbitarTongText", "CheckExitDoor.lampa1ok", "avklipptKabel", nullptr, nullptr, Fate::Destroyed, false, false, "klippKabel"},
    {"bluekabelcellar", "avbitare", "NeedAvbitarTongText", "CheckExitDoor.lampa2ok", "avklipptKabelCellar", nullptr, nullptr, Fate::Destroyed, false, false, "klippKabel"},
    {"bluekabelvind", "avbitare", "NeedAvbitarTongText", nullptr, "avklipptKabelVind", "fanCollider", nullptr, Fate::Stays, false, false, "klippKabel"},
    {"planka", "hammare", "NeedhammerText", "CheckExitDoor.planka1Bort", nullptr, nullptr, nullptr, Fate::Stays, true, false, "taBortPlanka"},
    {"plankavind", "hammare", "NeedhammerText", nullptr, nullptr, nullptr, nullptr, Fate::LoosePlank, true, false, "taBortPlanka"},
    {"exitdoor", "exitKey", "NeedHusnyckelText", "CheckExitDoor.openExitdoor", nullptr, nullptr, nullptr, Fate::Stays, false, false, nullptr},
    {"hanglock", "hanglockKey", "NeedhangLockKeyText", "CheckExitDoor.hangLockBort", nullptr, nullptr, nullptr, Fate::Untagged, true, false, "klippKabel"},
    {"hanglockgarage", "hanglockKey", "NeedhangLockKeyText", "openDoors.garageportLock", nullptr, nullptr, nullptr, Fate::Untagged, true, false, "klippKabel"},
    {"phpadlock", "playhouseKey", "NeedplayhouseKeyText", nullptr, nullptr, nullptr, nullptr, Fate::Untagged, true, false, "klippKabel"},
    {"dpadlock", "padlockCode", "NeedpadlockCodeText", "CheckExitDoor.DpadlockBort", nullptr, nullptr, nullptr, Fate::Untagged, true, false, "klippKabel"},
    {"batteryholder", "battery", "NeedbatteryText", "CheckExitDoor.batteryLockOk", "batteryOnPlace", nullptr, "BatteryLockOpen", Fate::Untagged, false, true, "placeBattery"},
    {"safedoor", "safeKey", "NeedsafeKeyText", nullptr, nullptr, nullptr, "safeDoorOpen", Fate::Untagged, false, false, "safeDoorOpen"},
    {"vapenskopdoor", "weaponKey", "NeedweaponKeyText", nullptr, nullptr, nullptr, "VapenDoorOpen", Fate::Untagged, false, false, "vapenDoorOpen"},
    {"screw1", "screwdriver", "NeedscrewdriverText", "skruvplatta.skruv1", nullptr, nullptr, "Screw1Open", Fate::Untagged, false, false, nullptr},
    {"screw2", "screwdriver", "NeedscrewdriverText", "skruvplatta.skruv2", nullptr, nullptr, "Screw2Open", Fate::Untagged, false, false, nullptr},
    {"camera", "hammare", "NeedhammerText", nullptr, "kameraBroken", "kamera", nullptr, Fate::Untagged, false, false, "hitCam"},
    {"giljocutarea", "melon", "cutThingsHereText", "giljotinTrigger.meloninPlace", "melonInPlace", "giljoCutArea", nullptr, Fate::Stays, false, true, "placeMelon"},
    {"stortkugg", "kugg1", "SomethingMissingHereText", "PickUp.kugg1OK", "kugg1inPlace", nullptr, nullptr, Fate::Stays, false, true, "placebrunnsvev"},
    {"brunn", "brunnsvev", "NeedWinchhandleText", "playerVevar.vevInPlace", "brunnsvevInPlace", nullptr, nullptr, Fate::Stays, false, true, "placebrunnsvev"},
    {"screwout1", "screwdriver", "NeedscrewdriverText", "skruvplattaOutside.skruv1", nullptr, nullptr, "ELscrew", Fate::Untagged, false, false, nullptr},
    {"screwout2", "screwdriver", "NeedscrewdriverText", "skruvplattaOutside.skruv2", nullptr, nullptr, "ELscrew", Fate::Untagged, false, false, nullptr},
    {"screwout3", "screwdriver", "NeedscrewdriverText", "skruvplattaOutside.skruv3", nullptr, nullptr, "ELscrew", Fate::Untagged, false, false, nullptr},
    {"screwout4", "screwdriver", "NeedscrewdriverText", "skruvplattaOutside.skruv4", nullptr, nullptr, "ELscrew", Fate::Untagged, false, false, nullptr},
    {"topplocksskruv", "wrench", "NeedWrenchText", "checkTheCar.topplocksskruvar", nullptr, nullptr, nullptr, Fate::Destroyed, false, false, "skruva"},
    {"topplockPlace", "topplock", "NeedEnginePartText", "checkTheCar.topplockOK", "topplockInPlace", nullptr, nullptr, Fate::Destroyed, false, true, "drarIspak"},
    {"carbatteryPlace", "carbattery", "NeedCarBatteryText", "checkTheCar.batteryOK", "carbatteryInPlace", nullptr, nullptr, Fate::Destroyed, false, true, "drarIspak"},
    // Filled through its own hold button: the hand does nothing with the can.
    {"fueltankPlace", "gascan", "NeedGasolineText", nullptr, nullptr, nullptr, nullptr, Fate::Stays, false, false, nullptr},
    {"sparkplugPlace", "sparkplug", "NeedSparkPlugText", "checkTheCar.sparkplugOK", "sparkPlugInPlace", "sparkPlugCable", nullptr, Fate::Stays, false, true, "drarIspak"},
    {"platevind", "meat", "emptyPlateText", "spiderControll.foodTime", "meatOnPlate", "spiderTrigger", nullptr, Fate::Destroyed, false, true, "meatPlate"},
    {"vind2lock", "specialkey", "NeedSpecialKeyText", nullptr, "specialkeyInPlace", nullptr, nullptr, Fate::Untagged, false, true, nullptr},
    {"bookplace", "book", "MaybePutSomethingHereText", "startNewDay.vesslinMomAppeard", "bookInPlace", nullptr, nullptr, Fate::Untagged, false, true, nullptr},
    {"spak", nullptr, nullptr, "CheckExitDoor.extremeLockOk", "extremeLockOff", "extremeLockOn", "Spak", Fate::Untagged, false, false, "drarIspak"},
    {"sprint1", nullptr, nullptr, "prisonDoorOpenClose.sprint1Bort", nullptr, nullptr, "sprintAnim", Fate::Untagged, false, false, nullptr},
    {"sprint2", nullptr, nullptr, "prisonDoorOpenClose.sprint2Bort", nullptr, nullptr, "sprintAnim", Fate::Untagged, false, false, nullptr},
};
// clang-format on

std::string caseName(const char* tag) {
  std::string n = tag;
  for (char& ch : n)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
}

// Everything a press can change, so a press that should change nothing is seen to.
void expectNothingWritten(TargetRig& rig) {
  for (auto* r : rig.recorders()) EXPECT_FALSE(r->touched()) << r->typeName() << " was written";
  for (const char* f : {"skruvplatta.skruv1", "skruvplatta.skruv2", "skruvplattaOutside.skruv1",
                        "playerVevar.vevInPlace", "PickUp.kugg1OK", "PickUp.kugg2OK"})
    EXPECT_FALSE(rig.flag(f)) << f;
}

class WithoutItsItem : public ::testing::TestWithParam<TargetCase> {};

TEST_P(WithoutItsItem, ShowsItsHintForItsTimeAndConsumesNothing) {
  const TargetCase& c = GetParam();
  TargetRig rig;
  engine::Object* target = rig.target(c.tag);
  rig.hold("vas");  // the wrong thing in the hand is no use, and stays there
  rig.passes(1);
  EXPECT_TRUE(rig.pickUpButton->activeSelf() || std::string(c.tag) == "fueltankPlace");
  EXPECT_TRUE(rig.mittenRing->activeSelf());
  EXPECT_FALSE(rig.hintText(c.hint)->activeSelf()) << "no hint before a press";

  rig.hintText("NeedhammerText")->setActive(std::string(c.hint) != "NeedhammerText");  // an older hint
  rig.pick->textTimerOnOff = true;
  rig.pick->textTimer = 2.0f;
  rig.press();
  EXPECT_FALSE(rig.pick->pickUp) << "the press is consumed";
  EXPECT_TRUE(rig.hintText(c.hint)->activeSelf());
  for (const char* hint : game::kHintTexts)
    if (std::string(hint) != c.hint) {
      EXPECT_FALSE(rig.hintText(hint)->activeSelf()) << hint << " stays up";
    }
  EXPECT_LT(rig.pick->textTimer, 2.5f * testing_support::TestWorld::kFrame) << "the hint's clock starts again";

  EXPECT_TRUE(rig.pick->have("vas"));
  EXPECT_TRUE(rig.model("vas")->activeSelf());
  EXPECT_TRUE(rig.dropButton->activeSelf());
  EXPECT_EQ(target->tag(), c.tag);
  EXPECT_TRUE(target->activeSelf());
  EXPECT_TRUE(target->getComponent<engine::Rigidbody>()->isKinematic) << "nothing falls";
  EXPECT_EQ(target->getComponent<engine::Animation>()->lastPlayed(), "");
  expectNothingWritten(rig);

  // A hint stays up for three seconds of its clock, which runs one frame's time a pass.
  rig.passes(170);
  EXPECT_TRUE(rig.hintText(c.hint)->activeSelf()) << "up at " << rig.pick->textTimer;
  rig.passes(15);
  EXPECT_FALSE(rig.hintText(c.hint)->activeSelf()) << "still up at " << rig.pick->textTimer;
  EXPECT_FALSE(rig.pick->textTimerOnOff);
  EXPECT_EQ(rig.tw.world().errorCount(), 0u);
}

std::vector<TargetCase> needingAnItem() {
  std::vector<TargetCase> out;
  for (const TargetCase& c : kTargets)
    if (c.item) out.push_back(c);
  return out;
}

INSTANTIATE_TEST_SUITE_P(Targets, WithoutItsItem, ::testing::ValuesIn(needingAnItem()),
                         [](const auto& info) { return caseName(info.param.tag); });

class WithItsItem : public ::testing::TestWithParam<TargetCase> {};

TEST_P(WithItsItem, DoesWhatItIsForAndUsesUpOrKeepsTheItem) {
  const TargetCase& c = GetParam();
  TargetRig rig;
  engine::Object* target = rig.target(c.tag);
  engine::Ref<engine::Object> looked(target);
  if (c.item) rig.hold(c.item);
  if (c.shown) rig.part(c.shown)->setActive(false);
  if (c.hidden) rig.part(c.hidden)->setActive(true);

  rig.press();
  rig.tw.frames(1);  // a destroy lands at the frame's end
  EXPECT_FALSE(rig.pick->pickUp);
  for (const char* hint : game::kHintTexts) EXPECT_FALSE(rig.hintText(hint)->activeSelf()) << hint;
  if (c.flag) {
    EXPECT_TRUE(rig.flag(c.flag)) << c.flag;
  }
  if (!c.flag) {
    for (auto* r : rig.recorders()) EXPECT_FALSE(r->touched()) << r->typeName() << " was written";
  }
  if (c.shown) {
    EXPECT_TRUE(rig.part(c.shown)->activeSelf()) << c.shown;
  }
  if (c.hidden) {
    EXPECT_FALSE(rig.part(c.hidden)->activeSelf()) << c.hidden;
  }

  switch (c.fate) {
    case Fate::Destroyed:
      EXPECT_FALSE(looked) << "the looked-at object is gone";
      break;
    case Fate::Stays:
      ASSERT_TRUE(looked);
      EXPECT_EQ(looked->tag(), c.tag);
      break;
    case Fate::Untagged:
      ASSERT_TRUE(looked);
      EXPECT_EQ(looked->tag(), "Untagged");
      break;
    case Fate::LoosePlank:
      ASSERT_TRUE(looked);
      EXPECT_EQ(looked->tag(), "plankawalk") << "now the loose plank";
      break;
  }
  if (looked) {
    EXPECT_EQ(looked->getComponent<engine::Rigidbody>()->isKinematic, !c.falls);
    EXPECT_EQ(looked->getComponent<engine::Animation>()->lastPlayed(), c.clip ? c.clip : "");
  }
  if (c.sound) {
    EXPECT_TRUE(rig.played(c.sound)) << c.sound;
  }

  if (c.item) {
    EXPECT_EQ(rig.pick->have(c.item), !c.usedUp);
    EXPECT_EQ(rig.model(c.item)->activeSelf(), !c.usedUp);
    EXPECT_EQ(rig.dropButton->activeSelf(), !c.usedUp);
  }
  EXPECT_EQ(rig.tw.world().errorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Targets, WithItsItem, ::testing::ValuesIn(kTargets),
                         [](const auto& info) { return caseName(info.param.tag); });

}  // namespace

// Every target tag the look loop dispatches has its row, and this file covers every row that is
// not one of the special frames tested below.
TEST(TargetRows, EveryTargetTagHasARowAndACase) {
  std::size_t targets = 0;
  for (const game::LookEntry& e : game::lookTable()) {
    if (e.kind != game::LookKind::Target) continue;
    ++targets;
    EXPECT_NE(game::PickUp::targetRow(e.tag), nullptr) << e.tag;
    const bool special =
        e.tag == "tavelbitar" || e.tag == "lockmotor" || e.tag == "remoteLock" || e.tag == "prisondoorlocked";
    const bool cased =
        std::any_of(std::begin(kTargets), std::end(kTargets), [&](const TargetCase& c) { return c.tag == e.tag; });
    EXPECT_TRUE(special || cased) << e.tag << " has no case";
  }
  EXPECT_EQ(targets, game::PickUp::targetRows().size());
}

// The exit door's planks need two blows: the first leaves one hanging on its nail and counts
// nothing, the second takes it off.
TEST(TargetSpecials, AnExitDoorPlankComesOffAtTheSecondBlow) {
  TargetRig rig;
  engine::Object* plank = rig.target("planka");
  plank->addComponent<engine::HingeJoint>();
  rig.hold("hammare");
  auto& door = rig.recorder("CheckExitDoor");

  rig.press();
  EXPECT_TRUE(door.flags["planka1Bort"]);
  EXPECT_FALSE(door.flags["planka2Bort"]);
  EXPECT_EQ(door.counts["counter"], 0.0f) << "the first blow does not count";
  EXPECT_FALSE(plank->getComponent<engine::Rigidbody>()->isKinematic) << "it swings";
  EXPECT_NE(plank->getComponent<engine::HingeJoint>(), nullptr) << "on its nail";
  EXPECT_EQ(plank->tag(), "planka");

  rig.press();
  rig.tw.frames(1);
  EXPECT_TRUE(door.flags["planka2Bort"]);
  EXPECT_EQ(door.counts["counter"], 1.0f);
  EXPECT_EQ(plank->getComponent<engine::HingeJoint>(), nullptr) << "off its nail";
  EXPECT_EQ(plank->tag(), "Untagged");
  EXPECT_TRUE(rig.pick->have("hammare")) << "the hammer stays in the hand";
}

// The padlock key is not used up: one key opens the exit door's padlock and the garage's.
TEST(TargetSpecials, OnePadlockKeyOpensBothPadlocks) {
  TargetRig rig;
  rig.hold("hanglockKey");
  engine::Object* first = rig.target("hanglock");
  rig.press();
  first->setActive(false);
  rig.target("hanglockgarage");
  rig.press();
  EXPECT_TRUE(rig.recorder("CheckExitDoor").flags["hangLockBort"]);
  EXPECT_FALSE(rig.part("Bom")->getComponent<engine::Rigidbody>()->isKinematic) << "the bar falls with the padlock";
  EXPECT_TRUE(rig.recorder("openDoors").flags["garageportLock"]);
  EXPECT_TRUE(rig.pick->have("hanglockKey"));
}

// The cables turn their lamp green and count as steps done.
TEST(TargetSpecials, TheDoorCablesTurnTheirLampsGreenAndCount) {
  TargetRig rig;
  rig.hold("avbitare");
  for (const char* cable : {"bluekabel", "bluekabelcellar"}) {
    rig.target(cable);
    rig.press();
    rig.tw.frames(1);
  }
  for (const char* lamp : {"LampaDoor1", "LampaDoor2"}) {
    const engine::Color c = rig.part(lamp)->getComponent<engine::MeshRenderer>()->material().color;
    EXPECT_EQ(c, engine::Color(0, 1, 0, 1)) << lamp;
  }
  EXPECT_EQ(rig.recorder("CheckExitDoor").counts["counter"], 2.0f);
  EXPECT_TRUE(rig.pick->have("avbitare"));
}

// The attic cable stops the fan and takes its own cable object away.
TEST(TargetSpecials, TheAtticCableStopsTheFan) {
  TargetRig rig;
  auto* fan = rig.part("fan")->getComponent<engine::Animation>();
  fan->play("FanSpinn");
  engine::Ref<engine::Object> cable(rig.part("KabelVind"));
  rig.hold("avbitare");
  rig.target("bluekabelvind");
  rig.press();
  rig.tw.frames(1);
  EXPECT_FALSE(fan->isPlaying("FanSpinn"));
  EXPECT_FALSE(cable);
}

// The second cogwheel fitted opens the playhouse hatch, whichever goes in first.
TEST(TargetSpecials, TheSecondCogwheelOpensTheHatchInEitherOrder) {
  for (auto order : {std::pair{"kugg1", "kugg2"}, std::pair{"kugg2", "kugg1"}}) {
    TargetRig rig;
    engine::Object* wheel = rig.target("stortkugg");
    auto* hatch = rig.part("playHouseLucka")->getComponent<engine::Animation>();
    rig.hold(order.first);
    rig.press();
    EXPECT_EQ(hatch->lastPlayed(), "") << order.first << " alone";
    EXPECT_EQ(wheel->tag(), "stortkugg");
    EXPECT_FALSE(rig.pick->have(order.first));
    rig.hold(order.second);
    rig.press();
    EXPECT_EQ(hatch->lastPlayed(), "openToyLock") << order.first << " then " << order.second;
    EXPECT_EQ(wheel->tag(), "Untagged");
    EXPECT_TRUE(rig.part("kugg1inPlace")->activeSelf());
    EXPECT_TRUE(rig.part("kugg2inPlace")->activeSelf());
    EXPECT_FALSE(rig.pick->dropObject);
    EXPECT_FALSE(rig.mittenRing->activeSelf()) << "the latches are cleared";
  }
}

// Broken from inside the cell, the camera leaves the bars as they are.
TEST(TargetSpecials, TheCameraBrokenFromOutsideTheCellOpensTheWayOut) {
  for (bool inPrison : {false, true}) {
    TargetRig rig;
    rig.pick->playerInPrison = inPrison;
    rig.part("kameraSeeTrigger")->setActive(true);
    rig.part("gallerColliders")->setActive(true);
    rig.hold("hammare");
    rig.target("camera");
    rig.press();
    EXPECT_EQ(rig.part("kameraSeeTrigger")->activeSelf(), inPrison);
    EXPECT_EQ(rig.part("gallerColliders")->activeSelf(), inPrison);
    EXPECT_EQ(rig.part("galler")->getComponent<engine::BoxCollider>()->enabled(), !inPrison);
  }
}

// The playhouse padlock turns the playhouse door into an ordinary closed door.
TEST(TargetSpecials, ThePlayhousePadlockLeavesAnOrdinaryDoor) {
  TargetRig rig;
  rig.part("playhouseDoor")->setTag("innerdoorLocked");
  rig.hold("playhouseKey");
  rig.target("phpadlock");
  rig.press();
  EXPECT_EQ(rig.part("playhouseDoor")->tag(), "innerdoorClosed");
}

// The spider is told about the meat only while it is about.
TEST(TargetSpecials, TheMeatCallsTheSpiderOnlyWhileItIsThere) {
  for (bool about : {true, false}) {
    TargetRig rig;
    rig.part("Spider")->setActive(about);
    rig.hold("meat");
    rig.target("platevind");
    rig.press();
    EXPECT_EQ(rig.recorder("spiderControll").flags["foodTime"], about);
  }
}

// The book moves the wall and calls her back to her start, unless an arrow has her asleep.
TEST(TargetSpecials, TheBookCallsHerHomeUnlessSheIsAsleep) {
  for (bool asleep : {false, true}) {
    TargetRig rig;
    rig.part("MorgaStartPos")->transform().setPosition({3, 0, 40});
    rig.pick->Morga->transform().setPosition({10, 0, 10});
    rig.pick->Morga->getComponent<game::EnemyAIMorga>()->hitByArrow = asleep;
    rig.hold("book");
    rig.target("bookplace");
    rig.press();
    EXPECT_EQ(rig.part("secretWall")->getComponent<engine::Animation>()->lastPlayed(), "fakeWallMove");
    EXPECT_EQ(rig.pick->Morga->transform().position(), asleep ? engine::vec3(10, 0, 10) : engine::vec3(3, 0, 40));
    EXPECT_TRUE(rig.recorder("startNewDay").flags["vesslinMomAppeard"]);
  }
}

// Locked answers: the exit door and the safe sound locked, the battery lock's lever twitches.
TEST(TargetSpecials, APressWithoutTheKeyAnswersWithTheLocksSoundOrClip) {
  struct Answer {
    const char* tag;
    const char* sound;
    const char* clip;  // on the battery lever
  };
  for (const Answer& a :
       {Answer{"exitdoor", "doorLocked", nullptr}, Answer{"safedoor", "safeDoordoorLocked", nullptr},
        Answer{"vapenskopdoor", "safeDoordoorLocked", nullptr}, Answer{"batteryholder", nullptr, "BattSpakNotOK"}}) {
    TargetRig rig;
    rig.target(a.tag);
    rig.press();
    if (a.sound) {
      EXPECT_TRUE(rig.played(a.sound)) << a.tag;
    }
    EXPECT_EQ(rig.part("batterySpak")->getComponent<engine::Animation>()->lastPlayed(), a.clip ? a.clip : "") << a.tag;
  }
}

// The picture frame takes its pieces through its zone: the hand only tells what is missing, and
// once every piece is in it offers nothing.
TEST(TargetSpecials, ThePictureFrameSaysPiecesAreMissingWithoutRestartingTheClock) {
  TargetRig rig;
  rig.target("tavelbitar");
  rig.hintText("NeedhammerText")->setActive(true);
  rig.pick->textTimerOnOff = true;
  rig.pick->textTimer = 1.0f;
  rig.press();
  EXPECT_TRUE(rig.hintText("missinTavelbitarText")->activeSelf());
  EXPECT_TRUE(rig.hintText("NeedhammerText")->activeSelf()) << "other hints stay";
  EXPECT_GT(rig.pick->textTimer, 1.0f) << "its clock runs on";
  EXPECT_TRUE(rig.pickUpButton->activeSelf());

  rig.recorder("startNewDay").flags["allaTavelbitarOnPlace"] = true;
  rig.passes(1);
  EXPECT_FALSE(rig.pickUpButton->activeSelf());
  EXPECT_FALSE(rig.mittenRing->activeSelf());
}

// The tank's hand is left to its own hold button; the loop only shows the ring.
TEST(TargetSpecials, TheFuelTankShowsOnlyTheRing) {
  TargetRig rig;
  rig.target("fueltankPlace");
  rig.passes(1);
  EXPECT_TRUE(rig.mittenRing->activeSelf());
  EXPECT_FALSE(rig.pickUpButton->activeSelf());
}

// A target used up is untagged or gone: looking at it again offers nothing.
TEST(TargetSpecials, AUsedTargetOffersNothingMore) {
  TargetRig rig;
  rig.hold("screwdriver");
  rig.target("screw1");
  rig.press();
  rig.passes(1);
  EXPECT_EQ(rig.pick->lastHandler(), "RayUntagged");
  EXPECT_FALSE(rig.pickUpButton->activeSelf());
  EXPECT_FALSE(rig.mittenRing->activeSelf());
}
