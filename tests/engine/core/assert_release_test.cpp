// LH_ASSERT as release builds have it: nothing is evaluated, so an assert costs nothing and its
// condition's side effects never happen.
#ifndef NDEBUG
#define NDEBUG
#endif
#undef LH_ASSERTS
#include "engine/core/assert.h"

#include <gtest/gtest.h>

namespace {

TEST(AssertInRelease, TheConditionIsNotEvaluated) {
  static_assert(!LH_ASSERTS_LIVE);
  int evaluated = 0;
  LH_ASSERT(++evaluated < 0, "never checked");
  EXPECT_EQ(evaluated, 0);
}

}  // namespace
