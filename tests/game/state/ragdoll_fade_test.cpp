// Her limp body after a knock-out: it lies, fades, starts her return countdown and goes.
#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "game/state/end_day.h"
#include "game/state/morga_restart.h"
#include "game/state/player_caught.h"
#include "game/state/ragdoll_fade.h"
#include "tests/game/state/day_rig.h"
#include "tests/support/wire.h"

namespace {

using testing_support::TestWorld;

constexpr float kFadeSeconds = 5;

// A limp body as the templates give it: the body's renderer, the fading skin and hair, the
// parts that are hidden.
template <class Fade>
void makeBody(TestWorld& tw, float fadeStartTime) {
  engine::Object* body = tw.create("MorgaRagdoll(Clone)");
  body->setActive(false);  // fields first, then its start
  for (const char* part : {"Body", "Skin", "Hair", "Leg1", "Leg2", "Eyes", "Tand", "Bat"})
    tw.create(part, body)->addComponent<engine::MeshRenderer>();
  auto* fade = body->addComponent<Fade>();
  testing_support::wire(*fade, {{"rend", "MorgaRagdoll(Clone)/Body"},
                                {"ragdollTexture", "MorgaRagdoll(Clone)/Skin"},
                                {"Hair", "MorgaRagdoll(Clone)/Hair"},
                                {"leg1Texture", "MorgaRagdoll(Clone)/Leg1"},
                                {"leg2Texture", "MorgaRagdoll(Clone)/Leg2"},
                                {"Eyes", "MorgaRagdoll(Clone)/Eyes"},
                                {"Tand", "MorgaRagdoll(Clone)/Tand"},
                                {"Bat", "MorgaRagdoll(Clone)/Bat"}});
  fade->fadeStartTime = fadeStartTime;
  fade->ragdollFade = false;  // the scene's template waits before it fades
  body->setActive(true);
}

struct ReturnRow {
  const char* name;
  int difficulty;
  bool shot;
  float lies;       // seconds before the fade
  float countdown;  // seconds from the body's end to her return
};
class LimpBody : public ::testing::TestWithParam<ReturnRow> {};

TEST_P(LimpBody, TheBodyLiesFadesAndSheComesBackAfterTheCountdown) {
  const ReturnRow& row = GetParam();
  TestWorld tw;
  day_test::settings(tw).chooseDifficulty(row.difficulty);
  day_test::DayRig rig{tw};
  tw.run(day_test::kOpeningSeconds + 0.5);
  rig.morga->ragdollSpawn = rig.morga->hitByArrow = true;
  rig["MorgaParent"]->transform().setPosition({99, 0, 99});

  if (row.shot)
    makeBody<game::RagdollShotFade>(tw, 4);
  else
    makeBody<game::RagdollFade>(tw, 4);
  engine::Object* bat = tw.scene().find("Bat");
  engine::MeshRenderer* skin = tw.scene().find("Skin")->getComponent<engine::MeshRenderer>();
  engine::MeshRenderer* flesh = tw.scene().find("Body")->getComponent<engine::MeshRenderer>();
  const float alpha = skin->material().color.a;

  tw.run(row.lies - 0.1);
  EXPECT_TRUE(bat->activeSelf()) << "still lying";
  EXPECT_EQ(skin->material().color.a, alpha);
  tw.run(1.1);
  EXPECT_FALSE(bat->activeSelf()) << "fading";
  EXPECT_TRUE(flesh->material().transparent());
  EXPECT_NEAR(skin->material().color.a, alpha - 0.2f, 0.02f);

  tw.run(kFadeSeconds - 1 - 0.1);
  ASSERT_NE(tw.scene().find("MorgaRagdoll(Clone)"), nullptr);
  EXPECT_TRUE(rig.morga->ragdollSpawn);
  tw.frames(7);  // the fade ends: the countdown is loaded, the body goes
  EXPECT_EQ(tw.scene().find("MorgaRagdoll(Clone)"), nullptr);
  if (row.countdown > 0) {
    EXPECT_EQ(row.shot ? rig.restart->startTimer2 : rig.restart->startTimer, true);
    tw.run(row.countdown - 0.2);
    EXPECT_TRUE(rig.morga->ragdollSpawn) << "not yet";
    tw.run(0.3);
  } else {
    tw.frames(1);
  }
  EXPECT_FALSE(rig.morga->ragdollSpawn || rig.morga->hitByArrow) << "she is back";
  const engine::vec3 at = rig["MorgaParent"]->transform().position();
  bool atAPose = false;
  for (int pose = 1; pose <= 4; ++pose)
    atAPose = atAPose || glm::distance(at, rig["MorgaStartPos" + std::to_string(pose)]->transform().position()) < 1e-3f;
  EXPECT_TRUE(atAPose) << at.x << " " << at.z;
}
INSTANTIATE_TEST_SUITE_P(Difficulties, LimpBody,
                         ::testing::Values(ReturnRow{"HardArrow", 2, false, 4, 0},
                                           ReturnRow{"NormalArrow", 0, false, 4, 30},
                                           ReturnRow{"NormalShot", 0, true, 4, 60},
                                           ReturnRow{"ExtremeShotLiesLonger", 3, true, 15, 15}),
                         [](const auto& info) { return std::string(info.param.name); });

// A deadly fall while she lies knocked out: the body fades at once, and once it is gone she is
// back without the countdown (30 s on Normal); the day ends meanwhile.
TEST(LimpBody, ADeadlyFallFadesTheBodyAtOnceAndSkipsTheCountdown) {
  TestWorld tw;
  day_test::DayRig rig{tw};
  tw.run(day_test::kOpeningSeconds + 0.5);
  rig.morga->ragdollSpawn = true;
  makeBody<game::RagdollFade>(tw, 60);
  tw.frames(2);
  engine::Object* bat = tw.scene().find("Bat");
  ASSERT_TRUE(bat->activeSelf());
  rig.caught->startFallingDead();
  tw.frames(2);
  EXPECT_FALSE(bat->activeSelf()) << "the body fades now, not in a minute";
  tw.run(0.3);
  EXPECT_TRUE(rig.end->enDayStart) << "the day ends";
  tw.run(kFadeSeconds);
  EXPECT_EQ(tw.scene().find("MorgaRagdoll(Clone)"), nullptr);
  EXPECT_FALSE(rig.morga->ragdollSpawn) << "she is back at once";
  EXPECT_FALSE(rig.restart->playerFallDead);
}

}  // namespace
