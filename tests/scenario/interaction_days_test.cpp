// The look-at loop runs for the whole game: on days 1, 2 and 3 the player, standing where he got
// up, turns his view with the look keys onto the note, takes it with the hand button and puts it
// down again with the drop button. The day ends come as a capture starts them.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene.h"
#include "game/interaction/pick_up.h"
#include "game/state/end_day.h"
#include "game/state/start_new_day.h"
#include "tests/scenario/look_house.h"

namespace {

using engine::vec3;
using House = look_scenario::LookHouse;

// In the bedroom, past the foot of the bed, with a clear view of the note on the floor.
constexpr vec3 kBesideTheNote{4.6f, 3.6f, 0.9f};

TEST(InteractionDays, TheNoteIsLookedAtTakenAndPutDownOnDaysOneTwoAndThree) {
  House h;
  auto* days = h.tw.scene().findPath("GameController")->getComponent<game::startNewDay>();
  engine::Object* handButton = h.tw.scene().findPath("Canvas/Controls/PickUpButton");
  engine::Object* model = h.tw.scene().findPath("HandHolder/message");
  const std::string copyName = game::templateFieldName(game::kHeldItems[*game::heldItemIndex("message")]) + "(Clone)";

  for (int day = 1; day <= 3; ++day) {
    SCOPED_TRACE("day " + std::to_string(day));
    ASSERT_EQ(days->daysCounter, day);
    ASSERT_TRUE(h.player->activeInHierarchy()) << "the player has control";
    // Day 1 has the note where the house keeps it; later days the copy the last day put down.
    engine::Object* note = day == 1 ? h.tw.scene().findPath("Items/Message") : h.tw.scene().find(copyName);
    ASSERT_NE(note, nullptr);
    engine::Ref<engine::Object> lying(note);

    // From where he gets up the bed hides the note: he walks round its foot first.
    ASSERT_TRUE(h.walkTo(kBesideTheNote.x, kBesideTheNote.z)) << "he reaches the note's side of the bed";
    ASSERT_TRUE(h.aimAt(*note)) << "the loop recognises the note (last handler " << h.pick->lastHandler() << ")";
    EXPECT_TRUE(handButton->activeInHierarchy()) << "the hand button is offered";

    h.tw.tap("Canvas/Controls/PickUpButton");
    h.frames(8);
    EXPECT_TRUE(lying.missing()) << "the note is taken";
    EXPECT_TRUE(h.pick->have("message"));
    EXPECT_TRUE(model->activeInHierarchy()) << "and shows in the hand";

    h.tw.tap("Canvas/Controls/DropButton");
    h.frames(90);  // the copy falls to the floor and settles
    EXPECT_FALSE(h.pick->have("message"));
    ASSERT_NE(h.tw.scene().find(copyName), nullptr) << "a copy lies in front of the player";

    if (day < 3) h.nextDay();
  }
  EXPECT_EQ(h.tw.world().errorCount(), 0u);
}

// The hand holder follows the view from the scene's root: it is where the view is and turns after
// it with a lag, whether the player is switched on or not.
TEST(InteractionDays, TheHandHolderFollowsTheViewAndStaysOnThroughADayEnd) {
  House h;
  engine::Object* hand = h.tw.scene().findPath("HandHolder");
  ASSERT_EQ(hand->parent(), nullptr) << "a root object";
  EXPECT_LT(glm::distance(hand->transform().position(), h.camera->transform().position()), 1e-3f);

  h.hold("Right", true);
  h.frames(20);
  h.hold("Right", false);
  const float behind =
      glm::degrees(glm::angle(glm::inverse(hand->transform().rotation()) * h.camera->transform().rotation()));
  EXPECT_GT(behind, 2.0f) << "the hand lags behind a turn";
  h.frames(120);
  const float settled =
      glm::degrees(glm::angle(glm::inverse(hand->transform().rotation()) * h.camera->transform().rotation()));
  EXPECT_LT(settled, 0.5f) << "and catches up";

  auto* end = h.tw.scene().findPath("GameController")->getComponent<game::endDay>();
  end->startSequence(end->EndDay());
  h.tw.run(7.0);
  ASSERT_FALSE(h.player->activeSelf()) << "the day end has switched the player off";
  EXPECT_TRUE(hand->activeInHierarchy());
  EXPECT_TRUE(h.pick->enabled());
  // The loop still makes passes: a hint put up now runs out on its clock.
  h.pick->showHint("NeedhammerText");
  h.tw.run(12.0);
  EXPECT_FALSE(h.pick->textTimerOnOff) << "the hint timer ran while the player was switched off";
}

}  // namespace
