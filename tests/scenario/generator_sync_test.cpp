// The committed scenes and prefabs must be what tools/house makes of its tables: edit the tables
// and run the generator, never the JSON by hand.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

TEST(HouseGenerator, CommittedContentMatchesTheTables) {
  if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
  std::string command = std::string("python3 '") + LH_SOURCE_DIR + "/tools/house/generate.py' --check";
  EXPECT_EQ(std::system(command.c_str()), 0) << "run: python3 tools/house/generate.py";
}
