// The --debug-overlay lines: her situation as the field probe reads it, nothing without her.
#include <gtest/gtest.h>

#include "app/debug_overlay.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "tests/support/test_world.h"

namespace {

TEST(DebugOverlay, ShowsHerSituationLineAndNothingWithoutHer) {
  testing_support::TestWorld tw;
  EXPECT_TRUE(app::debugOverlayLines(tw.world()).empty());

  auto* ai = tw.add<game::EnemyAIMorga>("MorgaParent");
  ai->setEnabled(false);  // no agent here: only her readout is asked for
  ai->morgaHearObject = true;
  ai->timer = 3.4f;
  const auto lines = app::debugOverlayLines(tw.world());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "Morga: " + ai->situationLine() + " (logic off)");
  EXPECT_NE(lines[0].find("investigating"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("wait=3.4"), std::string::npos) << lines[0];
}

}  // namespace
