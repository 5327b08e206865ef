// LH_ASSERT as debug and sanitizer builds have it: a broken invariant stops the program with the
// file, the line and the message. This file keeps it live whatever the build type.
#define LH_ASSERTS 1
#include "engine/core/assert.h"

#include <gtest/gtest.h>

namespace {

int checkedHalf(int even) {
  LH_ASSERT(even % 2 == 0, "halving an odd number");
  return even / 2;
}

TEST(AssertDeathTest, ABrokenInvariantAbortsWithFileLineAndMessage) {
  static_assert(LH_ASSERTS_LIVE);
  EXPECT_EQ(checkedHalf(4), 2);
  EXPECT_DEATH(checkedHalf(3), "assert_test\\.cpp:11: assertion failed: halving an odd number \\(even % 2 == 0\\)");
}

}  // namespace
