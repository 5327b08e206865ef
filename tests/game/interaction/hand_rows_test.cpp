// The hand button's frame around a row (need, hint, effect, used up, latches), the target rows
// built so far, and the hint clock's slow pace against play time.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "game/interaction/look_dispatch.h"
#include "game/interaction/pick_up.h"
#include "tests/game/interaction/look_rig.h"

using look_rig::LookRig;

namespace {

// The lock motor's effect shows a hint of its own: a visible trace that an effect ran.
game::HandEffect probeEffect() { return game::PickUp::targetRow("lockmotor")->effect; }
constexpr const char* kProbeHint = "NeedFindSwitchText";

struct FrameCase {
  const char* name;
  game::HandRow row;
  const char* holding;  // hand model held before the press, nullptr for none
  bool press;
  bool effectRuns;
  const char* hintShown;  // nullptr for none
  bool stillHolding;      // the held item is still in the hand afterwards
  bool pressLeft;         // pickUp after the pass
  bool dropLeft;          // dropObject after the pass (it is set before)
  bool ringShown;
};

const FrameCase kFrameCases[] = {
    {"no press: feedback only",
     {.needs = {"hammare"}, .hint = "NeedhammerText", .effect = probeEffect()},
     nullptr,
     false,
     false,
     nullptr,
     false,
     false,
     true,
     true},
    {"missing item: the hint",
     {.needs = {"hammare"}, .hint = "NeedhammerText", .effect = probeEffect()},
     nullptr,
     true,
     false,
     "NeedhammerText",
     false,
     false,
     true,
     true},
    {"another item is no use",
     {.needs = {"hammare"}, .hint = "NeedhammerText", .effect = probeEffect()},
     "screwdriver",
     true,
     false,
     "NeedhammerText",
     true,
     false,
     true,
     true},
    {"item kept",
     {.needs = {"hammare"}, .hint = "NeedhammerText", .effect = probeEffect()},
     "hammare",
     true,
     true,
     nullptr,
     true,
     false,
     true,
     true},
    {"item used up",
     {.needs = {"hammare"}, .hint = "NeedhammerText", .effect = probeEffect(), .usedUp = true},
     "hammare",
     true,
     true,
     nullptr,
     false,
     false,
     true,
     true},
    {"either of two, the second",
     {.needs = {"kugg1", "kugg2"}, .effect = probeEffect(), .usedUp = true},
     "kugg2",
     true,
     true,
     nullptr,
     false,
     false,
     true,
     true},
    {"latches cleared",
     {.needs = {"melon"}, .effect = probeEffect(), .usedUp = true, .clearsLatches = true},
     "melon",
     true,
     true,
     nullptr,
     false,
     false,
     false,
     false},
    {"by hand, nothing held", {.effect = probeEffect()}, nullptr, true, true, nullptr, false, false, true, true},
    {"press kept with the item",
     {.needs = {"remote"}, .hint = "NeedRemoteControlText", .keepsPressWithItem = true},
     "remote",
     true,
     false,
     nullptr,
     true,
     true,
     true,
     true},
};

class HandRowFrame : public ::testing::TestWithParam<FrameCase> {};

TEST_P(HandRowFrame, AppliesTheRow) {
  const FrameCase& c = GetParam();
  LookRig rig;
  engine::Object* target = rig.ahead("Target", "Untagged", 2.0f);
  if (c.holding) {
    rig.pick->have(c.holding) = true;
    rig.model(c.holding)->setActive(true);
    rig.dropButton->setActive(true);
  }
  rig.pick->pickUp = c.press;
  rig.pick->dropObject = true;
  engine::RaycastHit hit;
  hit.object = target;

  rig.pick->applyHandRow(c.row, hit);

  EXPECT_TRUE(rig.pickUpButton->activeSelf());
  EXPECT_EQ(rig.mittenRing->activeSelf(), c.ringShown);
  EXPECT_EQ(rig.hintText(kProbeHint)->activeSelf(), c.effectRuns);
  for (const char* hint : game::kHintTexts) {
    if (std::string(hint) == kProbeHint) continue;
    EXPECT_EQ(rig.hintText(hint)->activeSelf(), c.hintShown && hint == std::string(c.hintShown)) << hint;
  }
  if (c.holding) {
    EXPECT_EQ(rig.pick->have(c.holding), c.stillHolding);
    EXPECT_EQ(rig.model(c.holding)->activeSelf(), c.stillHolding);
    EXPECT_EQ(rig.dropButton->activeSelf(), c.stillHolding) << "the drop button goes with a used-up item";
  }
  EXPECT_EQ(rig.pick->pickUp, c.pressLeft);
  EXPECT_EQ(rig.pick->dropObject, c.dropLeft);
  EXPECT_TRUE(target->activeSelf()) << "the frame itself leaves the target alone";
}

INSTANTIATE_TEST_SUITE_P(Cases, HandRowFrame, ::testing::ValuesIn(kFrameCases), [](const auto& info) {
  std::string n = info.param.name;
  for (char& ch : n)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
});

}  // namespace

// Every target row belongs to a target tag of the look table and names hand models and hints the
// loop knows; a row with a typo would never match or would throw on the first press.
TEST(TargetRows, NameKnownTagsModelsAndHints) {
  int rows = 0;
  for (const game::LookEntry& e : game::lookTable()) {
    const game::HandRow* row = game::PickUp::targetRow(e.tag);
    if (!row) continue;
    ++rows;
    EXPECT_EQ(e.kind, game::LookKind::Target) << e.tag;
    for (std::string_view model : row->needs) {
      if (!model.empty()) {
        EXPECT_TRUE(game::heldItemIndex(model)) << e.tag << " needs " << model;
      }
    }
    if (!row->hint.empty()) {
      EXPECT_TRUE(game::hintTextIndex(row->hint)) << e.tag << " hints " << row->hint;
    }
  }
  EXPECT_GE(rows, 2);
  EXPECT_EQ(game::PickUp::targetRow("hammer"), nullptr) << "items are not targets";
  EXPECT_EQ(game::PickUp::targetRow("LockMotor"), nullptr) << "case matters";
}

TEST(TargetRows, TheLockMotorSaysTheSwitchIsMissingOnEveryPress) {
  LookRig rig;
  rig.ahead("LockMotor", "lockmotor", 2.0f);
  rig.passes(1);
  EXPECT_TRUE(rig.pickUpButton->activeSelf());
  EXPECT_TRUE(rig.mittenRing->activeSelf());
  EXPECT_FALSE(rig.hintText("NeedFindSwitchText")->activeSelf()) << "not before a press";
  for (int press = 0; press < 2; ++press) {
    rig.passes(3);  // the clock of the last hint runs on
    rig.pick->pickUp = true;
    rig.passes(1);
    EXPECT_FALSE(rig.pick->pickUp);
    EXPECT_TRUE(rig.hintText("NeedFindSwitchText")->activeSelf()) << press;
    EXPECT_LT(rig.pick->textTimer, 2.5f * testing_support::TestWorld::kFrame) << "each press restarts the clock";
  }
}

TEST(TargetRows, TheRemotesLockWantsTheRemoteAndLeavesItsPressToTheRemote) {
  LookRig rig;
  rig.ahead("RemoteLock", "remoteLock", 2.0f);
  rig.pick->pickUp = true;
  rig.passes(1);
  EXPECT_FALSE(rig.pick->pickUp);
  EXPECT_TRUE(rig.hintText("NeedRemoteControlText")->activeSelf());

  rig.pick->OtherDo4();
  rig.pick->have("remote") = true;
  rig.pick->pickUp = true;
  rig.passes(2);
  EXPECT_TRUE(rig.pick->pickUp) << "the press waits";
  EXPECT_TRUE(rig.pick->have("remote"));
  EXPECT_FALSE(rig.hintText("NeedRemoteControlText")->activeSelf());
}

TEST(TargetRows, TheLockedPrisonDoorOffersNoHandAndSwallowsAPress) {
  LookRig rig;
  rig.ahead("PrisonDoor", "prisondoorlocked", 2.0f);
  rig.mittenRing->setActive(true);
  rig.pickUpButton->setActive(false);
  rig.pick->pickUp = true;
  rig.passes(1);
  EXPECT_FALSE(rig.pick->pickUp);
  EXPECT_FALSE(rig.mittenRing->activeSelf());
  EXPECT_FALSE(rig.pickUpButton->activeSelf());
  for (const char* hint : game::kHintTexts) EXPECT_FALSE(rig.hintText(hint)->activeSelf()) << hint;
}

// The hint clock gains one frame time per pass while passes come three frames apart, so a hint
// lasts about three times its 3 s of play at any steady frame rate.
class HintPace : public ::testing::TestWithParam<float> {};

TEST_P(HintPace, AHintStaysUpAboutNineSecondsOfPlay) {
  const float frame = GetParam();
  LookRig rig;
  rig.pick->showHint("NeedhammerText");
  engine::Object* hint = rig.hintText("NeedhammerText");
  const double shownAt = rig.tw.time().unscaledTime;
  for (int i = 0; i < int(20.0f / frame) && hint->activeSelf(); ++i) rig.tw.world().frame(frame);
  ASSERT_FALSE(hint->activeSelf()) << "the hint ends";
  const double upFor = rig.tw.time().unscaledTime - shownAt;
  EXPECT_GT(upFor, 3 * game::PickUp::kHintSeconds - 4 * frame);
  EXPECT_LT(upFor, 3 * game::PickUp::kHintSeconds + 4 * frame);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, HintPace, ::testing::Values(1.0f / 60.0f, 1.0f / 30.0f, 1.0f / 20.0f));
