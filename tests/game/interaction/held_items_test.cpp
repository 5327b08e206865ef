// Held items: picking up, one item at a time, putting down at the drop points.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/scene.h"
#include "game/interaction/pick_up.h"
#include "tests/game/interaction/look_rig.h"

using look_rig::LookRig;

namespace {
// Looks at an item and presses the hand button; the pass after takes it.
void take(LookRig& rig, const std::string& name, const std::string& tag) {
  // The name only labels the scene object; the tag decides which item is taken, as with Plank1 and
  // plankawalk, which fill the planka slot.
  rig.ahead(name, tag, 2.0f);
  rig.passes(1);
  rig.pick->pickUp = true;
  rig.passes(1);
}

// Counts the held flags over all slots, so an item left behind by a swap shows up even if the test
// does not ask for it by name.
int heldCount(LookRig& rig) {
  return static_cast<int>(std::count_if(rig.pick->items.begin(), rig.pick->items.end(),
                                        [](const game::PickUp::Held& h) { return h.have; }));
}
}  // namespace

TEST(HeldItems, NamesFollowTheModel) {
  struct Row {
    const char* model;
    const char* have;
    const char* put;
  };
  // The capital letter does not follow from the model name: battery gives havebattery, but hammare
  // gives haveHammare. Changing one uniform rule for all names would break some of these rows.
  for (const Row& r : {Row{"battery", "havebattery", "newbattery"}, Row{"avbitare", "haveAvbitare", "newAvbitare"},
                       Row{"hammare", "haveHammare", "newHammare"}, Row{"carKey", "havecarKey", "newcarKey"}}) {
    // The model must be a known one, since the result is used as an index without a check.
    const auto& kind = game::kHeldItems[*game::heldItemIndex(r.model)];
    EXPECT_EQ(game::haveFieldName(kind), r.have);
    EXPECT_EQ(game::templateFieldName(kind), r.put);
  }
}

TEST(HeldItems, PickingUpTakesTheItemShowsItsModelAndPlaysItsSound) {
  struct Row {
    const char* tag;
    const char* model;
    const char* clip;
  };
  // Tag and model can differ, as in exitkey and exitKey, so a row carries both.
  for (const Row& r : {Row{"battery", "battery", "pickup"}, Row{"exitkey", "exitKey", "pickup_key"},
                       Row{"armborst", "armborst", "pickup_crossbow"}, Row{"gascan", "gascan", "pickup_gascan"}}) {
    LookRig rig;
    // Taking the crossbow switches these five parts, which the common rig leaves unset; the other
    // rows do without them.
    if (std::string(r.tag) == "armborst") {
      for (auto* ref : {&rig.pick->arrowButton, &rig.pick->arrowArmborst, &rig.pick->Armborstladdad,
                        &rig.pick->ArmborstOladdad, &rig.pick->shootArrowRay})
        *ref = rig.tw.create("crossbow part");
    }
    // The steps of take are written out here so that the state between looking and pressing can be
    // checked.
    engine::Object* item = rig.ahead("Item", r.tag, 2.0f);
    rig.passes(1);
    EXPECT_TRUE(rig.pickUpButton->activeSelf()) << r.tag;
    EXPECT_FALSE(rig.pick->have(r.model)) << "not before the press: " << r.tag;
    rig.pick->pickUp = true;
    rig.passes(1);
    EXPECT_EQ(rig.tw.scene().find("Item"), nullptr) << r.tag;
    (void)item;
    EXPECT_TRUE(rig.pick->have(r.model)) << r.tag;
    EXPECT_TRUE(rig.model(r.model)->activeSelf()) << r.tag;
    EXPECT_FALSE(rig.pick->pickUp) << r.tag;
    EXPECT_TRUE(rig.dropButton->activeSelf()) << r.tag;
    auto clips = rig.clipsStarted();
    // Exactly one clip: looking makes no sound, and the pick-up plays its own sound without a
    // general one on top.
    ASSERT_EQ(clips.size(), 1u) << r.tag;
    EXPECT_EQ(clips[0], r.clip) << r.tag;
  }
}

TEST(HeldItems, ASecondItemSendsTheFirstToTheDropPoint) {
  LookRig rig;
  take(rig, "Hammer", "hammer");
  ASSERT_TRUE(rig.pick->have("hammare"));
  take(rig, "Battery", "battery");
  EXPECT_TRUE(rig.pick->have("battery"));
  EXPECT_TRUE(rig.model("battery")->activeSelf());
  EXPECT_FALSE(rig.pick->have("hammare"));
  EXPECT_FALSE(rig.model("hammare")->activeSelf());
  EXPECT_EQ(heldCount(rig), 1);
  // The copy is named after its template with (Clone) added, which is how the test finds it.
  engine::Object* copy = rig.tw.scene().find("newHammare(Clone)");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->tag(), "hammer") << "a put-down copy can be picked up again";
  EXPECT_LT(glm::distance(copy->transform().position(), rig.dropPoint->transform().position()), 0.1f);
  // A rotation and its negated quaternion are the same turn, hence the absolute value. A dot
  // product of 0.999 allows about 5 degrees between the two.
  EXPECT_GT(std::abs(glm::dot(copy->transform().rotation(), rig.dropPoint->transform().rotation())), 0.999f);
  EXPECT_TRUE(rig.dropButton->activeSelf());
}

// Both planks share one held flag, so the old one must be put down before the new one is marked as
// held; the other order would end with an empty hand.
TEST(HeldItems, ASecondPlankLeavesOneInHandAndOneAtTheDropPoint) {
  LookRig rig;
  take(rig, "Plank1", "plankawalk");
  take(rig, "Plank2", "plankawalk");
  EXPECT_TRUE(rig.pick->have("planka"));
  EXPECT_EQ(heldCount(rig), 1);
  auto copies = rig.tw.scene().findAllWithTag("plankawalk");
  // Both original planks are gone from the scene, so the single tagged object left is the copy.
  // The assertion also guards the index that follows.
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_LT(glm::distance(copies[0]->transform().position(), rig.dropPoint->transform().position()), 0.1f);
}

TEST(HeldItems, DroppingPutsACopyDownAndEmptiesTheHand) {
  struct Row {
    const char* tag;
    const char* model;
    const char* copy;
    bool plankPoint;
  };
  for (const Row& r :
       {Row{"battery", "battery", "newbattery(Clone)", false}, Row{"plankawalk", "planka", "newplanka(Clone)", true}}) {
    LookRig rig;
    take(rig, "Item", r.tag);
    ASSERT_TRUE(rig.pick->have(r.model)) << r.tag;
    // Switched on by hand so that the plank's drop has something to take away, while the battery's
    // drop must leave it alone.
    rig.placeButton->setActive(true);
    rig.pick->dropObject = true;
    rig.passes(1);
    EXPECT_FALSE(rig.pick->have(r.model)) << r.tag;
    EXPECT_FALSE(rig.model(r.model)->activeSelf()) << r.tag;
    EXPECT_FALSE(rig.pick->dropObject) << r.tag;
    EXPECT_FALSE(rig.dropButton->activeSelf()) << r.tag;
    engine::Object* copy = rig.tw.scene().find(r.copy);
    ASSERT_NE(copy, nullptr) << r.tag;
    // The plank has a drop point of its own; other items share the common one.
    engine::Object* point = r.plankPoint ? rig.dropPointPlanka : rig.dropPoint;
    EXPECT_LT(glm::distance(copy->transform().position(), point->transform().position()), 0.1f) << r.tag;
    EXPECT_EQ(rig.placeButton->activeSelf(), !r.plankPoint) << "only the plank takes the place button away";
  }
}

TEST(HeldItems, ALoadedCrossbowGoesDownWithItsArrowAndComesBackUnloaded) {
  LookRig rig;
  for (auto* ref : {&rig.pick->arrowButton, &rig.pick->arrowArmborst, &rig.pick->Armborstladdad,
                    &rig.pick->ArmborstOladdad, &rig.pick->shootArrowRay})
    *ref = rig.tw.create("crossbow part");
  rig.pick->newArrow = engine::Template{"ArrowPickup"};
  take(rig, "Crossbow", "armborst");
  // The loaded state is set directly instead of taking an arrow, which keeps this test independent
  // of the loading code.
  rig.pick->armborstArrowOK = rig.pick->haveArrow = true;
  rig.pick->Armborstladdad->setActive(true);
  rig.pick->dropObject = true;
  rig.passes(1);
  EXPECT_NE(rig.tw.scene().find("newarmborst(Clone)"), nullptr);
  // The arrow comes down as a separate copy, which is why the crossbow is unloaded when it is
  // taken again.
  EXPECT_NE(rig.tw.scene().find("ArrowPickup(Clone)"), nullptr);
  EXPECT_FALSE(rig.pick->armborstArrowOK);
  EXPECT_FALSE(rig.pick->haveArrow);
  take(rig, "CrossbowAgain", "armborst");
  EXPECT_TRUE(rig.pick->have("armborst"));
  // This part was switched on before the drop, so being off now is a real change.
  EXPECT_FALSE(rig.pick->Armborstladdad->activeSelf());
  EXPECT_TRUE(rig.pick->ArmborstOladdad->activeSelf());
}

TEST(HeldItems, TheMelonsHintShowsOnlyTheFirstTime) {
  LookRig rig;
  engine::Object* hint = rig.hintText("somethingInsideMelonText");
  take(rig, "Melon", "melon");
  EXPECT_TRUE(hint->activeSelf());
  EXPECT_TRUE(rig.pick->textTimerOnOff);
  // Puts the first hint away and stops its clock; if they were still running, the last two checks
  // could not tell an old hint from a new one.
  rig.pick->OtherDo4();
  rig.pick->dropObject = true;
  rig.passes(1);
  take(rig, "Melon2", "melon");
  // Confirms that the second melon really was taken, so the missing hint is not just the result of
  // a failed pick-up.
  EXPECT_TRUE(rig.pick->have("melon"));
  EXPECT_FALSE(hint->activeSelf());
  EXPECT_FALSE(rig.pick->textTimerOnOff);
}
