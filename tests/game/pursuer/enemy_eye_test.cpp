// Her sight: a line from the eye to the player, her camera's view, and a range by posture and
// difficulty. Out of range changes nothing; a blocked line or leaving her view clears at once.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/common/game_settings.h"
#include "game/pursuer/enemy_eye.h"
#include "tests/game/pursuer/senses_rig.h"

namespace senses_test {
namespace {

using game::EnemyEye;

// Stands in for the player's crawl button, which carries the crouch flag under this name.
class playerCrawl final : public engine::Component {
  COMPONENT_TYPE(playerCrawl)
 public:
  bool PlayerHukarSig = false;
  void fields(engine::Fields& f) override { LH_FIELD(f, PlayerHukarSig); }
};

// The eye and the player share this height, so the line between them is level and their distance
// is simply how far ahead he stands.
constexpr float kEyeHeight = 1.5f;

// Her eye at the origin looking along +z; the player a box straight ahead.
struct Sight : SensesRig {
  // These initializers run in declaration order after the SensesRig base is built, so tw and
  // morgaObject already exist here, and crouchButton must stay above crawl, which is added to it.
  engine::Object* eyeObject = tw.create("MorgaEye", morgaObject);
  engine::Object* player = tw.create("Player");
  engine::Object* crouchButton = tw.create("PlayerHukarSigButton");
  playerCrawl* crawl = crouchButton->addComponent<playerCrawl>();
  EnemyEye* eye = nullptr;

  // No frame runs in here, so a test can still set the difficulty, the flags or the player's place
  // before her first look.
  Sight() {
    eyeObject->transform().setPosition({0, kEyeHeight, 0});
    eyeObject->addComponent<engine::Camera>()->fieldOfView = 60;
    player->setTag("Player");
    player->addComponent<engine::BoxCollider>()->size = {0.8f, 0.8f, 0.8f};
    eye = eyeObject->addComponent<EnemyEye>();
    eye->myTransform = engine::Ref<engine::Object>(eyeObject);
    eye->target = engine::Ref<engine::Object>(player);
    eye->morga = engine::Ref<engine::Object>(morgaObject);
    eye->playerCrouch = engine::Ref<engine::Object>(crouchButton);
    // 5 ahead is 25 squared, well inside the smallest range in the table (100), so a test starts
    // with him in reach at any of those difficulties.
    playerAt(5);
  }
  void difficulty(int level) { game::GameSettings(tw.settings()).chooseDifficulty(level); }
  void playerAt(float ahead, float aside = 0) { player->transform().setPosition({aside, kEyeHeight, ahead}); }
  // Runs one frame and answers whether she sees him.
  bool look() {
    tw.frames(1);
    return morga->seePlayer;
  }
};

struct RangeCell {
  bool crouching;
  bool hiding;
  int difficulty;
  // Kept squared, so 400 means 20 units; the test takes the root before placing the player.
  float range;  // squared
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in RangeCell's namespace;
// without it a failing row prints as raw bytes.
void PrintTo(const RangeCell& c, std::ostream* os) {
  *os << (c.crouching ? "crouching" : "standing") << (c.hiding ? ", hiding" : "") << ", difficulty " << c.difficulty;
}

class RangeTable : public ::testing::TestWithParam<RangeCell> {};

TEST_P(RangeTable, SeenJustInsideTheRangeAndNotNewlySeenJustOutside) {
  const RangeCell cell = GetParam();
  // Checks the table function alone first, then the same cell through a running eye, so a failure
  // shows whether the numbers or their inputs are off.
  EXPECT_EQ(EnemyEye::rangeFor(cell.crouching, cell.hiding, cell.difficulty), cell.range);

  Sight s;
  s.difficulty(cell.difficulty);
  s.crawl->PlayerHukarSig = cell.crouching;
  s.morga->playerHiding = cell.hiding;
  const float reach = std::sqrt(cell.range);

  // Outside must come before inside: once seen he stays seen out of range, so the reverse order
  // would find the flag still up. For 300 the reach is 17.32, giving 17.37 and then 17.27. His
  // box's near face is 0.4 closer than his centre, so the outside step also shows that the range
  // counts to his position, not to the point the line hits.
  s.playerAt(reach + 0.05f);
  EXPECT_FALSE(s.look()) << "just outside " << reach;
  // The range is worked out even on a frame that does not see him.
  EXPECT_EQ(s.eye->seeRange, cell.range);
  s.playerAt(reach - 0.05f);
  EXPECT_TRUE(s.look()) << "just inside " << reach;
  EXPECT_EQ(s.errors(), 0);
}

// Crouching and hiding weigh the same, hard and extreme share their ranges, and so do easy and
// practice. In the middle group the rows alternate which flag is set, and normal is tried with
// both.
INSTANTIATE_TEST_SUITE_P(EnemyEye, RangeTable,
                         ::testing::Values(
                             // crouching and hiding
                             RangeCell{true, true, game::kHard, 400}, RangeCell{true, true, game::kExtreme, 400},
                             RangeCell{true, true, game::kNormal, 300}, RangeCell{true, true, game::kEasy, 100},
                             RangeCell{true, true, game::kPractice, 100},
                             // one of the two
                             RangeCell{true, false, game::kHard, 600}, RangeCell{false, true, game::kExtreme, 600},
                             RangeCell{true, false, game::kNormal, 500}, RangeCell{false, true, game::kNormal, 500},
                             RangeCell{false, true, game::kEasy, 150}, RangeCell{true, false, game::kPractice, 150},
                             // neither
                             RangeCell{false, false, game::kHard, 800}, RangeCell{false, false, game::kExtreme, 800},
                             RangeCell{false, false, game::kNormal, 700}, RangeCell{false, false, game::kEasy, 200},
                             RangeCell{false, false, game::kPractice, 200}));

TEST(EnemyEye, TheLayerMaskIsInvertedAtCreationSoOnlyLayerTenIsIgnored) {
  Sight s;
  // 1 << 10 is 1024, and its complement sets all bits but bit 10, so the line tests the other
  // layers.
  EXPECT_EQ(s.eye->layerMask, ~(1 << 10));
  // A pane on layer 10 between them does not hide him; the same pane on another layer does.
  engine::Object* pane = s.tw.create("Pane");
  // 4 by 4 and thin, halfway to the player at 5, so it crosses the line whichever layer it is on.
  pane->addComponent<engine::BoxCollider>()->size = {4, 4, 0.1f};
  pane->transform().setPosition({0, kEyeHeight, 2.5f});
  pane->setLayer(10);
  EXPECT_TRUE(s.look());
  pane->setLayer(0);
  EXPECT_FALSE(s.look());
}

TEST(EnemyEye, OutOfRangeInTheOpenAndInViewStaysSeen) {
  Sight s;
  s.difficulty(game::kEasy);  // 14.1 units standing
  EXPECT_TRUE(s.look());
  // 30 squared is 900 against a range of 200, so only the earlier sighting can keep the flag up.
  s.playerAt(30);
  EXPECT_TRUE(s.look());
  // Half a minute of frames is not needed: a stretch of further looks shows that the flag does not
  // lapse on a later one.
  s.tw.frames(30);
  EXPECT_TRUE(s.morga->seePlayer);
}

TEST(EnemyEye, ABlockedLineOrLeavingHerViewClearsAtOnceAtAnyDistance) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas below capture nothing; what they
    // change comes in through the Sight.
    void (*leave)(Sight&);
  };
  const Case cases[] = {
      {"behind a wall in range",
       [](Sight& s) {
         engine::Object* wall = s.tw.create("Wall");
         wall->addComponent<engine::BoxCollider>()->size = {4, 4, 0.2f};
         wall->transform().setPosition({0, kEyeHeight, 2.5f});
       }},
      {"behind a wall out of range",
       [](Sight& s) {
         // 40 squared is 1600, past the largest range in the table (800), so the wall has to clear
         // the flag without help from the range.
         s.playerAt(40);
         engine::Object* wall = s.tw.create("Wall");
         wall->addComponent<engine::BoxCollider>()->size = {4, 4, 0.2f};
         wall->transform().setPosition({0, kEyeHeight, 20});
       }},
      {"beside her, out of the camera's view", [](Sight& s) { s.playerAt(0.5f, 4); }},
      {"behind her", [](Sight& s) { s.playerAt(-5); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new world for each case, so a wall from one cannot block the line in the next.
    Sight s;
    // He must be seen first, or the check after leaving would pass without anything having been
    // cleared.
    ASSERT_TRUE(s.look());
    c.leave(s);
    EXPECT_FALSE(s.look());
  }
}

TEST(EnemyEye, ALineThatHitsNothingChangesNothing) {
  Sight s;
  s.player->getComponent<engine::BoxCollider>()->setEnabled(false);
  // Raised by hand, since with his collider off the line has nothing to hit and a look could not
  // raise it.
  s.morga->seePlayer = true;
  s.playerAt(0.5f, 4);  // out of view, but the line reaches no collider
  EXPECT_TRUE(s.look());
}

TEST(EnemyEye, PrisonAndCrawlHoleAreNeverNewlySeenButAnEarlierSightingStays) {
  // Pointers to members let the same steps run for both flags.
  bool game::EnemyAIMorga::*const places[] = {&game::EnemyAIMorga::playerInPrison, &game::EnemyAIMorga::playerInHole};
  for (auto place : places) {
    Sight s;
    s.morga->*place = true;
    EXPECT_FALSE(s.look());
    s.tw.frames(10);
    EXPECT_FALSE(s.morga->seePlayer);

    Sight seen;
    ASSERT_TRUE(seen.look());
    seen.morga->*place = true;
    EXPECT_TRUE(seen.look()) << "stays until the line is blocked or he leaves her view";
    // The same spot clears the flag here because his collider is on, and it does so with the place
    // flag still set.
    seen.playerAt(0.5f, 4);
    EXPECT_FALSE(seen.look());
  }
}

TEST(EnemyEye, StopsLookingWhileDisabled) {
  Sight s;
  // Switched off before the first frame, with him in range and in view, so only the disabling can
  // explain the unseen answer.
  s.eye->setEnabled(false);
  EXPECT_FALSE(s.look());
}

}  // namespace
}  // namespace senses_test
