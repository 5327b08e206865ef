// The small parts around held items: the counters, the random placements, the hand's lagging
// follow and the hand models' draw order.
#include <gtest/gtest.h>

#include <set>

#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "game/interaction/hand_follow.h"
#include "game/interaction/item_counters.h"
#include "game/interaction/random_place.h"
#include "tests/support/test_world.h"

using testing_support::TestWorld;

// The label is refreshed in a frame, not in countUpBooks itself, so each check runs a frame after
// counting. The eighth book switches the sign on and sets findAllBooks; at seven the sign must
// still be off.
TEST(ItemCounters, BooksShowTheirCountAndTheSignOnlyOnce) {
  TestWorld tw;
  auto* counter = tw.add<game::CountBooks>("Books");
  counter->bookText = tw.create("BooksText")->addComponent<engine::Text>();
  engine::Object* sign = tw.create("AllBooksSign");
  sign->setActive(false);
  counter->allaBooksSkylt = sign;
  tw.frames(1);
  EXPECT_EQ(counter->bookText->text, "0 / 8");
  for (int i = 0; i < 7; ++i) counter->countUpBooks();
  tw.frames(1);
  EXPECT_EQ(counter->bookText->text, "7 / 8");
  EXPECT_FALSE(sign->activeSelf());
  counter->countUpBooks();
  tw.frames(1);
  EXPECT_TRUE(sign->activeSelf());
  EXPECT_TRUE(counter->findAllBooks);
  // Hiding the sign by hand makes a second showing visible: if the counter switched it on in every
  // frame with a full count, it would be back within these three frames.
  sign->setActive(false);
  tw.frames(3);
  EXPECT_FALSE(sign->activeSelf()) << "shown once";
  // A ninth call shows that the count isn't clamped at the total, so the label reads 9 out of 8.
  counter->countUpBooks();
  tw.frames(1);
  EXPECT_EQ(counter->bookText->text, "9 / 8");
}

// The label is found through its parent object, not through a text field. Two up and one down give
// 1; two more down give -1, which pins that the count has no floor at zero.
TEST(ItemCounters, KeysCountUpAndDown) {
  TestWorld tw;
  auto* counter = tw.add<game::CountKeys>("Keys");
  engine::Object* label = tw.create("KeysText");
  auto* text = label->addComponent<engine::Text>();
  counter->keyCounterParent = label;
  counter->countUpkeys();
  counter->countUpkeys();
  counter->countDownkeys();
  tw.frames(1);
  EXPECT_EQ(text->text, "1");
  counter->countDownkeys();
  counter->countDownkeys();
  tw.frames(1);
  EXPECT_EQ(text->text, "-1");
}

// Runs one placer type over 40 worlds that differ only in their seed. In each world exactly the
// drawn placement may be active, and over all worlds each number from 1 to count must turn up. The
// fixed seeds keep the outcome the same from run to run.
template <class Place>
void checkDraws(std::size_t count) {
  std::set<int> drawn;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    TestWorld tw(seed);
    engine::Object* host = tw.create("Placer");
    // The host stays inactive while its places are filled in, so that the draw can't run on an
    // incomplete array. Activating it afterwards lets the placer start with all references set.
    host->setActive(false);
    auto* placer = host->addComponent<Place>();
    std::vector<engine::Object*> places;
    for (std::size_t i = 0; i < count; ++i) {
      places.push_back(tw.create("Place" + std::to_string(i + 1)));
      places.back()->setActive(false);
      placer->places[i] = places.back();
    }
    host->setActive(true);
    tw.frames(1);
    ASSERT_GE(placer->number, 1);
    ASSERT_LE(placer->number, int(count));
    drawn.insert(placer->number);
    // The drawn number counts from 1 and the array from 0: a draw of 2 means places[1] is on and
    // the others stay off.
    for (std::size_t i = 0; i < count; ++i)
      EXPECT_EQ(places[i]->activeSelf(), int(i) + 1 == placer->number) << Place::kTypeName << " seed " << seed;
  }
  EXPECT_EQ(drawn.size(), count) << Place::kTypeName << ": every placement comes up over 40 seeds";
}

TEST(RandomPlaces, OneOfThePlacementsIsSwitchedOn) {
  checkDraws<game::RandomKeyPlace>(3);
  checkDraws<game::RandomKofotPlace>(3);
  checkDraws<game::RandomDunkPlace>(4);
}

TEST(HandFollow, KeepsItsOffsetAtOnceAndTurnsAfterTheView) {
  TestWorld tw;
  engine::Object* view = tw.create("View");
  view->transform().setPosition({1, 2, 3});
  engine::Object* hand = tw.create("Hand");
  hand->transform().setPosition({1.5f, 1.5f, 3.5f});
  auto* follow = hand->addComponent<game::handObjectMoves>();
  follow->goFollow = view;
  tw.frames(1);
  // The offset is hand minus view as they stood at the start: (1.5-1, 1.5-2, 3.5-3) = (0.5, -0.5,
  // 0.5).
  EXPECT_LT(glm::distance(follow->vectOffset, engine::vec3(0.5f, -0.5f, 0.5f)), 1e-5f);
  view->transform().setPositionAndRotation({4, 2, 0}, engine::quatFromEuler({0, 90, 0}));
  tw.frames(1);
  // The offset is added in world axes and doesn't turn with the view: (4, 2, 0) plus (0.5, -0.5,
  // 0.5) gives (4.5, 1.5, 0.5). Turned by the 90 degree yaw it would have ended at z = -0.5.
  EXPECT_LT(glm::distance(hand->transform().position(), engine::vec3(4.5f, 1.5f, 0.5f)), 1e-5f);
  const float yaw = hand->transform().eulerAngles().y;
  EXPECT_GT(yaw, 1.0f) << "turning";
  EXPECT_LT(yaw, 20.0f) << "but behind the view";
  // Position follows within one frame but rotation eases in, so the yaw needs many frames to come
  // within half a degree of 90.
  tw.frames(180);
  EXPECT_NEAR(hand->transform().eulerAngles().y, 90.0f, 0.5f);
}

TEST(HandModels, DrawInTheHandsQueue) {
  TestWorld tw;
  engine::Object* hand = tw.create("Hand");
  engine::Object* hidden = tw.create("Hidden", hand);
  hidden->setActive(false);
  auto* a = tw.create("Shown", hand)->addComponent<engine::MeshRenderer>();
  auto* b = hidden->addComponent<engine::MeshRenderer>();
  // The component goes on the parent and must reach inactive children as well, since a hand model
  // is switched on only when its item is held.
  hand->addComponent<game::InvinsibleObj>();
  tw.frames(1);
  EXPECT_EQ(a->material().renderQueue, 2002);
  EXPECT_EQ(b->material().renderQueue, 2002) << "models held later too";
}
