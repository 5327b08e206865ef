// The first walk through the real house, played by the game binary from an input script alone
// (tests/scenario/scripts/first_walk.script): from the bed to the hammer, through the bedroom door
// while it swings, the hammer dropped on the landing and the door closed behind him; then down to
// the hall cabinet and the kitchen drawer, each opened and closed. Everything is read back from
// the run's --watch lines, as a user would see it.
#include <cmath>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/run_command.h"

namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

constexpr const char* kBedroomDoor = "Doors/DoorBedroom/Door";
constexpr const char* kCabinetDoor = "Furniture/HallFurniture/CabinetHall/CabinetHallVitrinR1/Door";
constexpr const char* kDrawer = "Furniture/KitchenFurniture/Counter/CounterDrawer1/Loda";
constexpr const char* kHave = "HandHolder/PickUp.haveHammare";
constexpr const char* kHandModel = "HandHolder/hammare/Object.active";
constexpr const char* kPlayer = "Player/Transform.position";
constexpr const char* kDropped = "newHammare(Clone)/Transform.position";
constexpr const char* kHammer = "ItemLayouts/Layout3/OP3_3/Object.active";
constexpr const char* kLayout = "GameController/startNewDay.RandomNR";

std::string tagOf(const char* leaf) { return std::string(leaf) + "/Object.tag"; }
std::string hingeOf(const char* leaf) { return std::string(leaf) + "/Transform.position"; }

struct Sample {
  double t;
  nlohmann::json value;
};

// The walk is played once; every test of both suites reads the same lines.
class FirstWalk : public ::testing::Test {
 public:
  static void SetUpTestSuite() {
    if (played_) return;
    played_ = true;
    std::string command = std::string(LH_GAME_BINARY) +
                          " --headless --scene Scene --seconds 135 --seed 7 --script '" LH_FIRST_WALK_SCRIPT "'" +
                          " --set MorgaParent/Object.active=false";
    for (const std::string& w : {tagOf(kBedroomDoor), tagOf(kCabinetDoor), tagOf(kDrawer), hingeOf(kBedroomDoor),
                                 std::string(kHave), std::string(kHandModel), std::string(kPlayer),
                                 std::string(kDropped), std::string(kHammer), std::string(kLayout)})
      command += " --watch '" + w + "'";
    run_ = testing_support::runCommand(command + " 2>&1");
    std::istringstream lines(run_.output);
    for (std::string line; std::getline(lines, line);) {
      if (line.empty() || line.front() != '{') continue;
      nlohmann::json j = nlohmann::json::parse(line);
      watched_[j.at("watch").get<std::string>()].push_back({j.at("t").get<double>(), j.at("value")});
    }
  }

 protected:
  static const std::vector<Sample>& samples(const std::string& path) { return watched_[path]; }
  // The values a watch went through, in order.
  static std::vector<nlohmann::json> sequence(const std::string& path) {
    std::vector<nlohmann::json> values;
    for (const Sample& s : samples(path)) values.push_back(s.value);
    return values;
  }
  // The time of the n-th (0-based) change of `path` to `value`, if it came.
  static std::optional<double> when(const std::string& path, const nlohmann::json& value, int n = 0) {
    for (const Sample& s : samples(path))
      if (s.value == value && n-- == 0) return s.t;
    return std::nullopt;
  }
  // The value of `path` at time `t` (the last change at or before it).
  static nlohmann::json at(const std::string& path, double t) {
    nlohmann::json value;
    for (const Sample& s : samples(path))
      if (s.t <= t) value = s.value;
    return value;
  }

  static inline bool played_ = false;
  static inline testing_support::CommandRun run_;
  static inline std::map<std::string, std::vector<Sample>> watched_;
};

TEST_F(FirstWalk, RunsToTheEndWithoutErrors) {
  EXPECT_EQ(run_.exitCode, 0) << run_.output.substr(run_.output.size() > 2000 ? run_.output.size() - 2000 : 0);
  EXPECT_THAT(run_.output, HasSubstr("errors=0"));
  EXPECT_THAT(run_.output, HasSubstr("seed=7"));
  // Seed 7 on a fresh settings store draws layout 3, the one with the hammer by the bed.
  EXPECT_THAT(sequence(kLayout), ElementsAreArray(std::vector<nlohmann::json>{0.0, 3.0}));
}

struct Openable {
  const char* name;
  const char* leaf;
  std::vector<std::string> tags;  // every state it goes through, in order
};
void PrintTo(const Openable& o, std::ostream* os) { *os << o.name; }

class FirstWalkOpenables : public FirstWalk, public ::testing::WithParamInterface<Openable> {};

TEST_P(FirstWalkOpenables, IsOpenedAndClosedOnceEach) {
  const Openable& o = GetParam();
  std::vector<nlohmann::json> want(o.tags.begin(), o.tags.end());
  EXPECT_THAT(sequence(tagOf(o.leaf)), ElementsAreArray(want));
}

INSTANTIATE_TEST_SUITE_P(
    DoorCabinetDrawer, FirstWalkOpenables,
    ::testing::Values(
        Openable{"BedroomDoor",
                 kBedroomDoor,
                 {"innerdoorClosed", "Untagged", "innerdoorOpen", "Untagged", "innerdoorClosed"}},
        Openable{"HallCabinet",
                 kCabinetDoor,
                 {"vitrindoorRclosed", "Untagged", "vitrindoorRopen", "Untagged", "vitrindoorRclosed"}},
        Openable{"KitchenDrawer", kDrawer, {"loda1Closed", "Untagged", "loda1Open", "Untagged", "loda1Closed"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FirstWalk, TheLegsComeInOrder) {
  const auto taken = when(kHave, true), dropped = when(kHave, false, 1);
  const auto doorOpened = when(tagOf(kBedroomDoor), "innerdoorOpen");
  const auto doorClosed = when(tagOf(kBedroomDoor), "innerdoorClosed", 1);
  const auto cabinetOpened = when(tagOf(kCabinetDoor), "vitrindoorRopen");
  const auto drawerOpened = when(tagOf(kDrawer), "loda1Open");
  ASSERT_TRUE(taken && dropped && doorOpened && doorClosed && cabinetOpened && drawerOpened);
  EXPECT_GT(*taken, 21.0) << "after he gets up";
  EXPECT_LT(*taken, *doorOpened);
  EXPECT_LT(*dropped, *doorClosed);
  EXPECT_LT(*doorClosed, *cabinetOpened);
  EXPECT_LT(*cabinetOpened, *drawerOpened);
}

TEST_F(FirstWalk, TheHammerIsHeldFromTheBedToTheLanding) {
  EXPECT_THAT(sequence(kHave), ElementsAreArray(std::vector<nlohmann::json>{false, true, false}));
  EXPECT_THAT(sequence(kHandModel), ElementsAreArray(std::vector<nlohmann::json>{false, true, false}));
  // The hammer he took is the one of the layout (switched on at the start): it is gone from the
  // floor as it shows in his hand.
  EXPECT_THAT(sequence(kHammer), ElementsAreArray(std::vector<nlohmann::json>{false, true, nullptr}));
  const auto taken = when(kHave, true), gone = when(kHammer, nullptr);
  ASSERT_TRUE(taken && gone);
  EXPECT_NEAR(*gone, *taken, 0.05);
}

TEST_F(FirstWalk, HeWalksThroughTheDoorWhileItSwingsHoldingTheHammer) {
  const auto pressed = when(tagOf(kBedroomDoor), "Untagged");
  const auto open = when(tagOf(kBedroomDoor), "innerdoorOpen");
  ASSERT_TRUE(pressed && open);
  const double wallX = at(hingeOf(kBedroomDoor), 0).at(0).get<double>();
  std::optional<double> through;
  for (const Sample& s : samples(kPlayer))
    if (s.t > *pressed && s.value.at(0).get<double>() > wallX + 0.5) {
      through = s.t;
      break;
    }
  ASSERT_TRUE(through) << "he never got past the bedroom wall";
  EXPECT_LT(*through, *open) << "he is through before the leaf stops";
  EXPECT_EQ(at(kHave, *through), true);
}

TEST_F(FirstWalk, TheDroppedHammerLiesOnTheLandingBeyondTheClosedDoor) {
  const std::vector<Sample>& copy = samples(kDropped);
  ASSERT_GE(copy.size(), 2u);
  EXPECT_TRUE(copy.front().value.is_null()) << "no copy before the drop";
  const auto dropped = when(kHave, false, 1);
  ASSERT_TRUE(dropped);
  const nlohmann::json& hinge = at(hingeOf(kBedroomDoor), 0);
  const nlohmann::json& last = copy.back().value;
  ASSERT_TRUE(last.is_array());
  EXPECT_NEAR(copy[1].t, *dropped, 0.05) << "the copy appears with the drop";
  // Beyond the door on the landing side, on the upper floor, near the doorway.
  const double beyond = last.at(0).get<double>() - hinge.at(0).get<double>();
  EXPECT_GT(beyond, 0.5);
  EXPECT_LT(beyond, 5.0);
  EXPECT_NEAR(last.at(1).get<double>(), hinge.at(1).get<double>(), 0.5) << "lying on the landing's floor";
  EXPECT_NEAR(last.at(2).get<double>(), hinge.at(2).get<double>(), 2.0);
  // Still there at the end, with the door shut between it and the bedroom.
  EXPECT_EQ(at(tagOf(kBedroomDoor), 135.0), "innerdoorClosed");
}

}  // namespace
