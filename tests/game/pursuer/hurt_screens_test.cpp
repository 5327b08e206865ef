// The three hurt screens: each cover shows at its own strength (after the strike's 0.8 s for the
// hit), stays 3 s, then fades out and goes; the others stay untouched.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/pursuer/hurt_screens.h"
#include "tests/support/test_world.h"
#include "tests/support/wire.h"

namespace {

// The order is what HurtRow::cover indexes, and the names are the last part of the wired paths.
constexpr const char* kCovers[] = {"BloodScreen", "BloodScreenHit", "BloodScreenBiten"};
// Neither 0 nor 1, so a cover brought back at full opacity would fail the check.
constexpr float kStrength = 0.6f;

struct HurtRow {
  const char* name;
  void (game::playerInBeartrap::*hurt)();
  int cover;    // index into kCovers
  float delay;  // before the cover shows
  bool game::playerInBeartrap::*fading;
};
class HurtScreens : public ::testing::TestWithParam<HurtRow> {};

TEST_P(HurtScreens, ShowHoldThreeSecondsThenFadeAndGo) {
  const HurtRow& row = GetParam();
  testing_support::TestWorld tw;
  engine::Object* canvas = tw.create("Canvas");
  canvas->addComponent<engine::Canvas>();
  engine::Image* images[3];
  for (int i = 0; i < 3; ++i) {
    engine::Object* cover = tw.create(kCovers[i], canvas);
    images[i] = cover->addComponent<engine::Image>();
    images[i]->setColor({0.6f, 0, 0, kStrength});
    // Covers start hidden, so one that turns active was shown by the component.
    cover->setActive(false);
  }
  auto* screens = tw.add<game::playerInBeartrap>("GameController");
  testing_support::wire(*screens, {{"bloodScreen", "Canvas/BloodScreen"},
                                   {"bloodScreenHit", "Canvas/BloodScreenHit"},
                                   {"bloodScreenBiten", "Canvas/BloodScreenBiten"},
                                   {"bloodScreenTexture", "Canvas/BloodScreen"},
                                   {"bloodScreenHitTexture", "Canvas/BloodScreenHit"},
                                   {"bloodScreenBitenTexture", "Canvas/BloodScreenBiten"}});
  tw.frames(1);
  // Zeroed only after the first frame, so the strength expected below has to come from what the
  // component noted before the hurt, not from the image's current alpha.
  images[row.cover]->setAlpha(0);  // faded out by an earlier hurt
  (screens->*row.hurt)();
  engine::Object& cover = images[row.cover]->object();
  // Checked right after the call: the alpha is back at once, even for the hit, whose cover is
  // still hidden.
  EXPECT_FLOAT_EQ(images[row.cover]->alpha(), kStrength) << "at the cover's own strength, not blinding";
  if (row.delay > 0) {
    // For the hit this stops at 0.7 s of its 0.8 s delay.
    tw.run(row.delay - 0.1);
    EXPECT_FALSE(cover.activeSelf()) << "not before the strike lands";
  }
  // Runs to a point on the world clock rather than for a length, which evens out the rows: the hit
  // has already spent 0.7 s, the others nothing. All end about 0.1 s after the cover is due.
  tw.run(row.delay + 0.1 - tw.time().time);
  EXPECT_TRUE(cover.activeSelf());
  // Brings the cover to about 2.8 s of its 3 s hold; the 0.4 s step further down then passes the
  // end of the hold and lands early in the fade.
  tw.run(2.7);
  EXPECT_TRUE(cover.activeSelf()) << "held 3 s";
  EXPECT_FALSE(screens->*row.fading);
  EXPECT_FLOAT_EQ(images[row.cover]->alpha(), kStrength);
  tw.run(0.4);
  EXPECT_TRUE(screens->*row.fading) << "the fade has begun";
  EXPECT_LT(images[row.cover]->alpha(), kStrength);
  tw.run(3);
  EXPECT_FALSE(cover.activeSelf()) << "gone once faded";
  EXPECT_FALSE(screens->*row.fading);
  for (int i = 0; i < 3; ++i) {
    if (i == row.cover) continue;
    EXPECT_FALSE(images[i]->object().activeSelf()) << kCovers[i];
  }
  EXPECT_EQ(tw.world().errorCount(), 0u);
}
// The last member of a row is the flag that is up only while that cover fades, so it must belong
// to the same cover as the index.
INSTANTIATE_TEST_SUITE_P(
    Kinds, HurtScreens,
    ::testing::Values(HurtRow{"Stuck", &game::playerInBeartrap::playerStuck, 0, 0, &game::playerInBeartrap::bloodON},
                      HurtRow{"Hit", &game::playerInBeartrap::playerHit, 1, game::playerInBeartrap::kHitDelay,
                              &game::playerInBeartrap::bloodHitON},
                      HurtRow{"Bitten", &game::playerInBeartrap::playerBiten, 2, 0,
                              &game::playerInBeartrap::bloodBitenON}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
