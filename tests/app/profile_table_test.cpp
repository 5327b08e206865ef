// The --profile table: every phase on its own line, then the frame, with the figures given.
#include <sstream>

#include <gtest/gtest.h>

#include "app/profile_table.h"

namespace {

TEST(ProfileTable, ListsEveryPhaseThenTheFrameWithMedianP99AndMean) {
  engine::FrameProfiler profiler;
  for (int i = 1; i <= 100; ++i) {
    engine::FrameProfiler::PhaseSeconds f{};
    f[std::size_t(engine::FramePhase::Triggers)] = i / 1000.0;
    profiler.record(f);
  }
  std::string table = app::profileTable(profiler.summary());
  std::istringstream in(table);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "profile: 100 frames, milliseconds per frame");
  std::getline(in, line);
  EXPECT_NE(line.find("median"), std::string::npos);
  EXPECT_LT(line.find("median"), line.find("p99"));
  std::vector<std::string> names;
  std::string triggers;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string name, word;
    words >> name;
    // Names of more than one word ("late update") keep their words up to the first figure.
    while (words >> word && !(std::isdigit(static_cast<unsigned char>(word[0])))) name += " " + word;
    names.push_back(name);
    if (name == "triggers") triggers = line;
  }
  std::vector<std::string> expected;
  for (std::size_t i = 0; i < engine::kFramePhaseCount; ++i)
    expected.emplace_back(engine::framePhaseName(engine::FramePhase(i)));
  expected.emplace_back("frame");
  EXPECT_EQ(names, expected);
  EXPECT_NE(triggers.find("50.5000"), std::string::npos) << triggers;
  EXPECT_NE(triggers.find("99.0100"), std::string::npos) << triggers;
}

}  // namespace
