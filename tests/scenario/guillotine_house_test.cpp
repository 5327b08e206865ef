// The guillotine in the real house: the falling blade cuts a melon lying under it (showing the key
// inside), calls her with a noise marker, and the lever comes back 1.6 s after the blade arrived.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animation.h"
#include "game/pursuer/guillotine_trigger.h"
#include "game/pursuer/noise_marker.h"
#include "tests/scenario/pursuer_house.h"

namespace pursuer_scenario {
namespace {

constexpr const char* kGuillotine = "CellarParts/Giljotin";

struct BladeRow {
  const char* name;
  bool melon;      // a melon lies under the blade
  bool oldMarker;  // a current marker is already there (the lever comes back 0.5 s later)
};
class GuillotineBlade : public ::testing::TestWithParam<BladeRow> {};

TEST_P(GuillotineBlade, CutsWhatLiesUnderItCallsHerAndFreesTheLeverAgain) {
  const BladeRow& row = GetParam();
  PursuerHouse house(game::kNormal);
  house.putPlayerAway();
  auto& cut = house.component<game::giljotinTrigger>(std::string(kGuillotine) + "/GiljotinTrigger");
  engine::Object& lever = house.at(std::string(kGuillotine) + "/GiljotinSpak");
  engine::Object& whole = house.at(std::string(kGuillotine) + "/MelonInPlace");
  if (row.melon) {  // as the melon put on the cutting board leaves it
    whole.setActive(true);
    cut.meloninPlace = true;
  }
  if (row.oldMarker)
    house.tw().scene().instantiate(engine::Template{"TempNavObjects"}, engine::vec3(15, 0, 5),
                                   engine::quat(1, 0, 0, 0));
  house.tw().frames(1);
  ASSERT_EQ(lever.tag(), game::giljotinTrigger::kLeverTag);

  house.component<engine::Animation>(std::string(kGuillotine) + "/GiljotinKlinga").play("giljotinOn");
  ASSERT_TRUE(house.runUntilTrue(1.0, [&] { return lever.tag() == engine::Object::kUntagged; }))
      << "the blade never reached the zone under it";
  const double arrived = house.now();
  EXPECT_EQ(whole.activeSelf(), false);
  EXPECT_EQ(house.at(std::string(kGuillotine) + "/DeladMelon").activeSelf(), row.melon);
  EXPECT_EQ(house.at(std::string(kGuillotine) + "/KeyShow").activeSelf(), row.melon) << "the key inside";
  EXPECT_FALSE(cut.meloninPlace);
  engine::Object* marker = house.tw().scene().find(std::string(game::noise::kMarkerName));
  ASSERT_NE(marker, nullptr) << "the thud calls her";
  EXPECT_LT(glm::distance(marker->transform().position(), cut.transform().position()), 0.01f);

  const double back = game::giljotinTrigger::kLeverBack + (row.oldMarker ? 0.5 : 0.0);
  EXPECT_FALSE(house.runUntilTrue(back - 0.05, [&] { return lever.tag() == game::giljotinTrigger::kLeverTag; }))
      << "the lever came back too early";
  EXPECT_TRUE(house.runUntilTrue(0.1, [&] { return lever.tag() == game::giljotinTrigger::kLeverTag; }));
  EXPECT_NEAR(house.now() - arrived, back, 0.05);
  EXPECT_EQ(house.tw().scene().find(std::string(game::noise::kOldMarkerName)), nullptr) << "the old marker went";
  EXPECT_EQ(house.tw().world().errorCount(), 0u);
}
INSTANTIATE_TEST_SUITE_P(Cuts, GuillotineBlade,
                         ::testing::Values(BladeRow{"AMelon", true, false}, BladeRow{"Nothing", false, false},
                                           BladeRow{"AMelonAfterAnotherNoise", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pursuer_scenario
