// The trap she drops after a fruitless search: 10 s later, unless something came up meanwhile.
#include <gtest/gtest.h>

#include "tests/game/pursuer/morga_rig.h"

namespace {

using morga_testing::MorgaRig;
using morga_testing::RigOptions;

// One outcome of the wait: what is raised shortly before it ends, the nightmare setting, and the
// trap that should result.
struct TrapRow {
  const char* name;
  bool game::EnemyAIMorga::*cameUp;  // raised just before the 10 s are over; nullptr: nothing
  int nightmare;
  const char* trap;  // the copy found afterwards; nullptr: none
};
class MorgaTrapDrop : public ::testing::TestWithParam<TrapRow> {};

TEST_P(MorgaTrapDrop, DropsTheTrapOnlyIfNothingCameUp) {
  const TrapRow& row = GetParam();
  // The setting has to go in through the options, because the rig stores it before it creates her.
  MorgaRig rig(RigOptions{.nightmare = row.nightmare});
  rig.ai->bearTrap.prefab = "BearTrap";
  rig.ai->bearTrapOrganic.prefab = "BearTrapOrganic";
  // The drop point lies 1 m from her own position at the origin, so the distance check below would
  // notice a trap left at her feet.
  rig.ai->bearTrapSP = rig.point("BearTrapSP", {1, 0, 0});
  rig.agent->speed = 0;
  rig.ai->target = rig.morga;  // she stays put
  rig.ai->startSequence(rig.ai->dropBearTrap());
  // Stopping at 9.9 s leaves 0.1 s in which the row's flag can be raised before the sequence looks
  // at it.
  rig.run(9.9);
  EXPECT_FALSE(rig.ai->droppingBeartrap) << "not before 10 s";
  if (row.cameUp) rig.ai->*row.cameUp = true;
  bool dropping = false;
  // The dropping flag goes up and comes down again within these 3 s, so it is sampled after each
  // frame; a single look at the end would miss it.
  for (int i = 0; i < 3 * 60; ++i) {
    rig.tw.frames(1);
    dropping = dropping || rig.ai->droppingBeartrap;
  }
  EXPECT_EQ(dropping, row.trap != nullptr);
  EXPECT_FALSE(rig.ai->droppingBeartrap);
  // Both names are looked up in every row, so the wrong kind of trap fails as well as a missing
  // one.
  for (const char* copy : {"BearTrap(Clone)", "BearTrapOrganic(Clone)"}) {
    const bool expected = row.trap && std::string(row.trap) == copy;
    engine::Object* found = rig.tw.scene().find(copy);
    EXPECT_EQ(found != nullptr, expected) << copy;
    if (found && expected) {
      EXPECT_NEAR(glm::distance(found->transform().position(), engine::vec3(1, 0, 0)), 0, 1e-4) << "at her drop point";
    }
  }
}
INSTANTIATE_TEST_SUITE_P(Searches, MorgaTrapDrop,
                         ::testing::Values(TrapRow{"NothingCameUp", nullptr, 0, "BearTrap(Clone)"},
                                           TrapRow{"Nightmare", nullptr, 1, "BearTrapOrganic(Clone)"},
                                           TrapRow{"AChase", &game::EnemyAIMorga::morgaIsFollow, 0, nullptr},
                                           TrapRow{"TheSauna", &game::EnemyAIMorga::morgaInBastu, 0, nullptr},
                                           TrapRow{"AKnockOut", &game::EnemyAIMorga::hitByCar, 0, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
