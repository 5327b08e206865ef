// The black screen of the first morning and of a day's end hides the whole view, so the
// renderer skips the 3D scene while it is up and only then.
#include <gtest/gtest.h>

#include "engine/ui/opaque_cover.h"
#include "tests/scenario/day_cycle_house.h"

namespace {

using day_cycle_scenario::House;
using day_cycle_scenario::kHandOver;

TEST(BlackCover, IsUpWhileTheMorningOpensAndAgainOnceADaysEndHasFaded) {
  House h;
  engine::World& world = h.tw().world();
  h.runUntil(4.0);
  EXPECT_TRUE(engine::opaqueCoverShown(world)) << "the first titles play on black";
  h.runUntil(kHandOver);
  EXPECT_FALSE(engine::opaqueCoverShown(world)) << "faded out by the hand-over";
  h.end->startSequence(h.end->EndDay());
  h.tw().run(1.0);
  EXPECT_FALSE(engine::opaqueCoverShown(world)) << "the day's end has not faded to black yet";
  h.tw().run(2.5);
  EXPECT_TRUE(engine::opaqueCoverShown(world)) << "black while the day ends";
}

}  // namespace
