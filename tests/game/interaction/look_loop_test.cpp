// The look-at loop: its pace, what a pass hides and keeps, the latches, the hint clock and the
// tag dispatch.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "game/interaction/look_button_kinds.h"
#include "game/interaction/look_dispatch.h"
#include "game/interaction/pick_up.h"
#include "tests/game/interaction/look_rig.h"

using look_rig::LookRig;

TEST(LookLoop, PassesComeThreeFramesApartAndTheMaskSkipsLayerEight) {
  LookRig rig;
  // The mask has every bit set except bit 8: ~(1 << 8) = ~256 = -257.
  EXPECT_EQ(rig.pick->layerMask, -257);
  // The hint clock gains one frame time per pass: 60 frames make about 20 passes.
  rig.pick->textTimerOnOff = true;
  // Starting from zero lets the clock serve as a pass counter: divided by the frame time, it gives
  // the number of passes. The bounds of 15 and 21 leave room for where in the three-frame cycle
  // the count begins.
  rig.pick->textTimer = 0;
  rig.tw.frames(60);
  const float passes = rig.pick->textTimer / testing_support::TestWorld::kFrame;
  EXPECT_GE(passes, 15.0f);
  EXPECT_LE(passes, 21.0f);
}

// With no hit at all the pass also clears the pickUp latch. This is the difference from hitting an
// object with an unlisted tag, which leaves the press standing.
TEST(LookLoop, LookingAtNothingHidesTheFeedbackAndForgetsAPress) {
  LookRig rig;
  rig.pickUpButton->setActive(true);
  rig.mittenRing->setActive(true);
  rig.nameText("bookText")->setActive(true);
  rig.pick->pickUp = true;
  // passes(1) runs four frames, one more than the pause between passes, so at least one pass falls
  // inside wherever the cycle stands.
  rig.passes(1);
  EXPECT_EQ(rig.pick->lastHandler(), "OtherDo1");
  EXPECT_FALSE(rig.pickUpButton->activeSelf());
  EXPECT_FALSE(rig.mittenRing->activeSelf());
  EXPECT_FALSE(rig.anyNameTextShown());
  EXPECT_FALSE(rig.pick->pickUp);
}

TEST(LookLoop, AnUnlistedTagHidesTheFeedbackButKeepsThePressForTheNextItem) {
  LookRig rig;
  // This tag has no row of its own in the dispatch table, so the lookup falls back to RayOther.
  engine::Object* wall = rig.ahead("Wall", "innerdoorClosed", 2.0f);
  rig.pickUpButton->setActive(true);
  rig.pick->pickUp = true;
  rig.passes(2);
  EXPECT_EQ(rig.pick->lastHandler(), "RayOther");
  EXPECT_FALSE(rig.pickUpButton->activeSelf());
  EXPECT_TRUE(rig.pick->pickUp);
  // The press acts on the next item looked at.
  rig.tw.scene().destroy(wall);
  // The battery stands at the wall's distance, so the wall has to go first or the ray would still
  // end on it. No new press is made: the one set before the wall was looked at takes the battery
  // and is used up by it.
  rig.ahead("Battery", "battery", 2.0f);
  rig.passes(2);
  EXPECT_TRUE(rig.pick->have("battery"));
  EXPECT_FALSE(rig.pick->pickUp);
}

TEST(LookLoop, SeesThroughLayerEightAndNoFurtherThanFiveUnits) {
  {
    LookRig rig;
    // The box on layer 8 is nearer than the hammer and would take the hit if the mask let the ray
    // see it.
    rig.ahead("HandModelInTheWay", "Untagged", 0.5f, 8);
    rig.ahead("Hammer", "hammer", 3.0f);
    rig.passes(1);
    EXPECT_EQ(rig.pick->lastHandler(), "Rayhammer");
    EXPECT_TRUE(rig.pickUpButton->activeSelf());
    EXPECT_TRUE(rig.mittenRing->activeSelf());
    EXPECT_TRUE(rig.nameText("hammerText")->activeSelf());
  }
  {
    LookRig rig;
    // The near face lies at 5.3, just past the ray's reach of 5, so the pass ends as if nothing
    // were there.
    rig.ahead("Hammer", "hammer", 5.3f);
    rig.passes(1);
    EXPECT_EQ(rig.pick->lastHandler(), "OtherDo1");
    EXPECT_FALSE(rig.pickUpButton->activeSelf());
  }
}

TEST(LookLoop, ACaughtPlayerSeesNothingButDropsWhatHeHolds) {
  LookRig rig;
  rig.ahead("Hammer", "hammer", 2.0f);
  rig.pick->have("hammare") = true;
  rig.model("hammare")->setActive(true);
  // The hammer stands ahead with a press waiting, so only playerTaken can explain why it isn't
  // picked up. The pass goes to OtherDo2, which forgets the press but still carries out the drop.
  rig.pick->playerTaken = true;
  rig.pick->pickUp = true;
  rig.pick->dropObject = true;
  rig.passes(1);
  EXPECT_EQ(rig.pick->lastHandler(), "OtherDo2");
  EXPECT_FALSE(rig.pick->pickUp);
  EXPECT_FALSE(rig.pickUpButton->activeSelf());
  EXPECT_FALSE(rig.pick->have("hammare"));
  EXPECT_FALSE(rig.pick->dropObject);
  // The dropped item is a fresh copy of the template for hammare, found by its clone name, and not
  // the hand model, which stays with the hand.
  EXPECT_NE(rig.tw.scene().find("newHammare(Clone)"), nullptr);
  // Caught again with nothing in hand: the drop request waits.
  rig.pick->dropObject = true;
  rig.passes(2);
  EXPECT_TRUE(rig.pick->dropObject);
}

TEST(LookLoop, ButtonsOnlyRaiseTheirLatch) {
  LookRig rig;
  // The pointer argument carries only a type: callers pass a null pointer of the wanted class, and
  // the lambda reads the class from it and never follows it. The holder and the button are filled
  // in before the first frame runs.
  auto make = [&](auto* kind, const char* name) {
    engine::Object* o = rig.tw.create(name);
    auto* button = o->addComponent<engine::Button>();
    using Kind = std::remove_pointer_t<decltype(kind)>;
    auto* c = o->addComponent<Kind>();
    c->handHolder = rig.hand;
    c->btn1 = button;
    return button;
  };
  engine::Button* hand = make(static_cast<game::SeeObjects*>(nullptr), "Hand");
  engine::Button* drop = make(static_cast<game::dropObjects*>(nullptr), "Drop");
  engine::Button* place = make(static_cast<game::placePlankaHole*>(nullptr), "Place");
  rig.tw.frames(1);
  // A hand press with nothing looked at is forgotten on the next pass, so stop the loop first.
  rig.hand->getComponent<game::PickUp>()->setEnabled(false);
  // The latches are never reset between clicks, so each step checks that its own latch went up and
  // that the next button's latch is still down.
  hand->click();
  EXPECT_TRUE(rig.pick->pickUp);
  EXPECT_FALSE(rig.pick->dropObject);
  drop->click();
  EXPECT_TRUE(rig.pick->dropObject);
  EXPECT_FALSE(rig.pick->placeObject);
  place->click();
  EXPECT_TRUE(rig.pick->placeObject);
}

// E and Q press the hand and drop buttons as a finger does, so only while that button is shown.
TEST(LookLoop, TheHandAndDropKeysPressTheirButtonsWhileShown) {
  // One run of the test: the key to press, whether the buttons are shown, and the two latches
  // expected afterwards. Both buttons exist in each run, so a key that pressed the wrong one would
  // show up as well.
  struct Case {
    const char* key;
    bool shown;
    bool pickUp, dropObject;
  };
  for (Case c : {Case{"E", true, true, false}, Case{"E", false, false, false}, Case{"Q", true, false, true},
                 Case{"Q", false, false, false}}) {
    LookRig rig;
    auto make = [&](auto* kind, const char* name, engine::Rect at, const char* key) {
      engine::Button* button = rig.tw.screenButton(name, at, key);
      using Kind = std::remove_pointer_t<decltype(kind)>;
      auto* latch = button->object().addComponent<Kind>();
      latch->handHolder = rig.hand;
      latch->btn1 = button;
      // The button is hidden only after its latch component is set up, so the hidden cases differ
      // from the shown ones in visibility alone.
      button->object().setActive(c.shown);
    };
    make(static_cast<game::SeeObjects*>(nullptr), "Hand", {1000, 100, 150, 150}, "hand");
    make(static_cast<game::dropObjects*>(nullptr), "Drop", {1000, 300, 110, 110}, "drop");
    rig.tw.frames(1);
    rig.pick->setEnabled(false);  // so no pass forgets the press
    // The key is held over two frames and then released for one more, so that both the press and
    // the release are seen by a frame before the latches are read.
    rig.tw.key(c.key, true);
    rig.tw.frames(2);
    rig.tw.key(c.key, false);
    rig.tw.frames(1);
    EXPECT_EQ(rig.pick->pickUp, c.pickUp) << c.key << c.shown;
    EXPECT_EQ(rig.pick->dropObject, c.dropObject) << c.key << c.shown;
  }
}

TEST(LookLoop, ADisabledLoopStaysStoppedWhenEnabledAgain) {
  LookRig rig;
  rig.pick->setEnabled(false);
  // Enabling the component again doesn't bring the loop back. The clock is armed and set to zero,
  // so any pass within the ten frames would have moved it.
  rig.pick->setEnabled(true);
  rig.pick->textTimerOnOff = true;
  rig.pick->textTimer = 0;
  rig.tw.frames(10);
  EXPECT_EQ(rig.pick->textTimer, 0.0f);
}

TEST(LookLoop, AMissingObjectEndsOnlyThatPassAndIsReportedOnce) {
  LookRig rig;
  rig.ahead("Hammer", "hammer", 2.0f);
  // Looking at the hammer has to show this button, so with it destroyed each pass fails at the
  // same place.
  rig.tw.scene().destroy(rig.pickUpButton);
  // Counted from here, so that only errors of the failing passes enter the difference.
  const auto before = rig.tw.world().errorCount();
  ::testing::internal::CaptureStderr();
  rig.passes(3);
  const std::string log = ::testing::internal::GetCapturedStderr();
  // The two checks differ on purpose: the error count rises with each failed pass, while the log
  // gets a single line for the repeated failure, counted by its line break.
  EXPECT_GE(rig.tw.world().errorCount() - before, 3u) << "every failed pass is counted";
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  EXPECT_NE(log.find("look pass of PickUp on 'HandHolder': missing reference"), std::string::npos) << log;
  engine::Object* button = rig.tw.create("NewPickUpButton");
  button->setActive(false);
  // Putting a live object into the reference is enough for recovery. The next pass shows it and
  // adds no error, which proves that a failure ends its own pass and not the loop.
  rig.pick->pickUpButton = button;
  const auto afterFix = rig.tw.world().errorCount();
  rig.passes(1);
  EXPECT_TRUE(button->activeSelf()) << "the loop is still running";
  EXPECT_EQ(rig.tw.world().errorCount(), afterFix);
}

TEST(LookLoop, HintsEndOnceTheirClockPassesThreeSeconds) {
  LookRig rig;
  engine::Object* hint = rig.hintText("NeedhammerText");
  hint->setActive(true);
  rig.pick->textTimerOnOff = true;
  // The clock starts two passes short of 3 s. The first call runs four frames, at most two passes,
  // so it can reach 3 s but not go past it. By the end of the second call at least three passes
  // have run, which takes it past the limit: 3 - 2 + 3 frame times is 3 s plus one frame.
  rig.pick->textTimer = 3.0f - 2 * testing_support::TestWorld::kFrame;
  rig.passes(1);
  EXPECT_TRUE(hint->activeSelf()) << "not past 3 s yet";
  rig.passes(2);
  EXPECT_FALSE(hint->activeSelf());
  EXPECT_FALSE(rig.pick->textTimerOnOff);
  EXPECT_EQ(rig.pick->textTimer, 0.0f);
}

TEST(LookLoop, AHintShowsAloneAndRunsItsClockFromZero) {
  LookRig rig;
  engine::Object* old = rig.hintText("NeedhammerText");
  old->setActive(true);
  // A clock left at 2.5 would give the new hint only half a second, so showHint has to set it back
  // to zero as well as hide the old hint.
  rig.pick->textTimer = 2.5f;
  rig.pick->showHint("NeedscrewdriverText");
  EXPECT_TRUE(rig.hintText("NeedscrewdriverText")->activeSelf());
  EXPECT_FALSE(old->activeSelf());
  EXPECT_TRUE(rig.pick->textTimerOnOff);
  EXPECT_EQ(rig.pick->textTimer, 0.0f);
  rig.passes(5);
  EXPECT_TRUE(rig.hintText("NeedscrewdriverText")->activeSelf()) << "a few passes are far from 3 s";
}

// The ghost flag is set by hand here, without a zone, to test the loop's side alone. The loop
// needs the latch, the flag and the held plank together.
TEST(LookLoop, PlacesThePlankOnlyWhileTheGhostIsHighlighted) {
  LookRig rig;
  engine::Object* ghost = rig.tw.create("GhostPlank");
  engine::Object* zone = rig.tw.create("PlankZone");
  engine::Object* hole = rig.tw.create("PlankaHole");
  hole->setActive(false);
  rig.pick->highlightedPlanka = ghost;
  rig.pick->highlightedPlankaTrigger = zone;
  rig.pick->plankaHole = hole;
  rig.pick->have("planka") = true;
  rig.model("planka")->setActive(true);
  rig.placeButton->setActive(true);
  rig.pick->placeObject = true;
  rig.passes(2);
  EXPECT_TRUE(rig.pick->placeObject) << "kept until the ghost is highlighted";
  EXPECT_TRUE(rig.pick->have("planka"));
  // With the flag raised, a single pass completes the job: it uses up the press and the flag,
  // empties the hand, shows the bridged hole and switches off the ghost, its zone and the place
  // button.
  rig.pick->plankaHighlighted = true;
  rig.passes(1);
  EXPECT_FALSE(rig.pick->placeObject);
  EXPECT_FALSE(rig.pick->plankaHighlighted);
  EXPECT_FALSE(rig.pick->have("planka"));
  EXPECT_FALSE(rig.model("planka")->activeSelf());
  EXPECT_TRUE(hole->activeSelf());
  EXPECT_FALSE(ghost->activeSelf());
  EXPECT_FALSE(zone->activeSelf());
  EXPECT_FALSE(rig.placeButton->activeSelf());
}

// The dispatch table: every tag with its handler and what kind of thing it is.
TEST(LookDispatch, EachTagNamesItsHandlerInOrder) {
  struct Row {
    const char* tag;
    const char* handler;
    game::LookKind kind;
  };
  const Row rows[] = {
      {"avbitare", "Rayavbitare", game::LookKind::PickUpItem},
      {"hammer", "Rayhammer", game::LookKind::PickUpItem},
      {"dpadlockCode", "RaydpadlockCode", game::LookKind::PickUpItem},
      {"playhousekey", "Raytbplayhousekey", game::LookKind::PickUpItem},
      {"remotecontrol", "Rayremotecontrol", game::LookKind::PickUpItem},
      {"arrow", "Rayarrow", game::LookKind::LoadWeapon},
      {"ammo", "Rayammo", game::LookKind::LoadWeapon},
      {"bluekabel", "Raybluekabel", game::LookKind::Target},
      {"planka", "Rayplanka", game::LookKind::Target},
      {"exitdoor", "Rayexitdoor", game::LookKind::Target},
      {"sprint2", "Raysprint2", game::LookKind::Target},
      {"Untagged", "RayUntagged", game::LookKind::Clear},
      {"golv", "Raygolv", game::LookKind::Clear},
      {"grus", "Raygrus", game::LookKind::Clear},
      {"car", "Raycar", game::LookKind::Clear},
      {"smalldoorLocked", "RaysmalldoorLocked", game::LookKind::SmallDoor},
      {"innerdoorClosed", "RayOther", game::LookKind::Clear},
      {"Hammer", "RayOther", game::LookKind::Clear},  // case matters
      {"", "RayOther", game::LookKind::Clear},
  };
  for (const Row& r : rows) {
    // The lookup returns an entry for unknown and empty tags too, a fallback with handler RayOther
    // and kind Clear, so callers need no check for a missing row.
    const game::LookEntry& e = game::lookEntryFor(r.tag);
    EXPECT_EQ(e.handler, r.handler) << r.tag;
    EXPECT_EQ(e.kind, r.kind) << r.tag;
  }
  // 41 items, 38 targets, 4 clearing tags and the small door; items first, then targets.
  auto table = game::lookTable();
  // The positions follow from the group sizes: items take 0 to 40, targets 41 to 78, clearing tags
  // 79 to 82 and the small door 83. Adding a row shifts all that come after it.
  ASSERT_EQ(table.size(), 84u);
  EXPECT_EQ(table[0].tag, "avbitare");
  EXPECT_EQ(table[40].tag, "remotecontrol");
  EXPECT_EQ(table[41].tag, "bluekabel");
  EXPECT_EQ(table[83].tag, "smalldoorLocked");
  // Every held item is reached through its own tag, to its own row of the item table.
  for (std::size_t i = 0; i < game::kHeldItems.size(); ++i) {
    const game::LookEntry& e = game::lookEntryFor(game::kHeldItems[i].tag);
    EXPECT_EQ(e.kind, game::LookKind::PickUpItem) << game::kHeldItems[i].tag;
    // The entry's item must equal the position in kHeldItems, because that number picks the model
    // and the template for the tag. Reordering one table without the other would hand out the
    // wrong item.
    EXPECT_EQ(e.item, i) << game::kHeldItems[i].tag;
  }
}

// Unlike the clearing tags, this one leaves most of the feedback as it was: the ring, the other
// label and the waiting press must all survive the pass.
TEST(LookDispatch, TheSmallDoorHidesOnlyTheHandButtonAndTheRemotesLabel) {
  LookRig rig;
  rig.ahead("SmallDoor", "smalldoorLocked", 2.0f);
  rig.pickUpButton->setActive(true);
  rig.mittenRing->setActive(true);
  rig.nameText("RemoteControlText")->setActive(true);
  rig.nameText("bookText")->setActive(true);
  rig.pick->pickUp = true;
  rig.passes(1);
  EXPECT_FALSE(rig.pickUpButton->activeSelf());
  EXPECT_FALSE(rig.nameText("RemoteControlText")->activeSelf());
  EXPECT_TRUE(rig.mittenRing->activeSelf());
  EXPECT_TRUE(rig.nameText("bookText")->activeSelf());
  EXPECT_TRUE(rig.pick->pickUp);
}
