/*
 * Hands hand-made overlap lists to a TriggerTracker, with no physics world involved, and checks
 * the events it derives by comparing each list with the one before.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/trigger_tracker.h"

namespace physics_test {
namespace {

using engine::detail::Overlap;
using engine::detail::TriggerEvent;
using engine::detail::TriggerPhase;
using engine::detail::TriggerTracker;

Overlap pair(std::uint64_t trigger, std::uint64_t other) {
  Overlap o;
  // Each id fills two neighbouring key fields, so one number per side is enough to identify a
  // pair.
  o.key = {trigger, trigger, other, other};
  return o;
}

std::vector<std::string> describe(const std::vector<TriggerEvent>& events) {
  std::vector<std::string> out;
  for (auto& e : events) {
    const char* phase = e.phase == TriggerPhase::Enter ? "enter" : e.phase == TriggerPhase::Stay ? "stay" : "exit";
    out.push_back(std::string(phase) + " " + std::to_string(e.pair.key.triggerObject) + "/" +
                  std::to_string(e.pair.key.otherObject));
  }
  return out;
}

TEST(TriggerTracker, EntersThenStaysThenExitsEachInCreationOrder) {
  TriggerTracker t;
  EXPECT_THAT(describe(t.update({pair(5, 9), pair(2, 7), pair(2, 3)})),
              ::testing::ElementsAre("enter 2/3", "enter 2/7", "enter 5/9"));
  // 2/7 is missing from this list and so exits; 1/2 and 1/4 are new.
  EXPECT_THAT(describe(t.update({pair(5, 9), pair(1, 4), pair(2, 3), pair(1, 2)})),
              ::testing::ElementsAre("enter 1/2", "enter 1/4", "stay 2/3", "stay 5/9", "exit 2/7"));
  // Forgotten pairs end without an exit event: otherwise 5/9 and 2/3 would show up as exits below.
  // forgetPair takes the two ids in either order.
  t.forget(5);
  t.forgetPair(3, 2);
  EXPECT_THAT(describe(t.update({pair(1, 4)})), ::testing::ElementsAre("stay 1/4", "exit 1/2"));
  EXPECT_EQ(t.overlapCount(), 1u);
}

}  // namespace
}  // namespace physics_test
