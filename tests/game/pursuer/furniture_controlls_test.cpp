// The tidy-up: fallen pieces ("<piece>(Clone)") are replaced at their home, one every 0.5 s.
#include <gtest/gtest.h>

#include "engine/core/fields.h"
#include "game/pursuer/furniture_controlls.h"
#include "tests/support/test_world.h"

namespace {

using game::furnitureControlls;
using testing_support::TestWorld;

struct Tidy : ::testing::Test {
  TestWorld tw;
  furnitureControlls* tidy = tw.add<furnitureControlls>("GameController");
  // Gives the component one frame before a test fills its table through home().
  void SetUp() override { tw.frames(1); }

  // Gives piece `index` its template and a home at `at`.
  engine::Object* home(std::size_t index, const char* prefab, engine::vec3 at) {
    engine::Object* h = tw.create(std::string(prefab) + "Pos");
    h->transform().setPosition(at);
    // The template's name is also the key to its fallen copy: "ChairSR1" here is matched by an
    // object called "ChairSR1(Clone)".
    tidy->pieces[index].original.prefab = prefab;
    tidy->pieces[index].home = engine::Ref<engine::Object>(h);
    return h;
  }
  engine::Object* fallen(const char* name, engine::vec3 at) {
    engine::Object* o = tw.create(std::string(name) + "(Clone)");
    o->transform().setPosition(at);
    return o;
  }
};

TEST_F(Tidy, WithNothingFallenItEndsAtOnce) {
  home(0, "LitetBordVR", {1, 0, 1});
  auto handle = tidy->startSequence(tidy->cleanUp());
  // No frame has run since the start, so with nothing to replace the sequence reaches its end
  // inside startSequence itself.
  EXPECT_FALSE(handle.running());
  EXPECT_EQ(tw.scene().find("LitetBordVR(Clone)"), nullptr);
}

TEST_F(Tidy, FallenPiecesGoBackHomeInTableOrder) {
  home(0, "LitetBordVR", {1, 0, 1});
  // Piece 12 has a template and a home but no fallen copy, so it is passed over without costing a
  // 0.5 s wait.
  home(12, "ChairSR1", {2, 0, 2});
  home(24, "ManikinDoll", {3, 0, 3});
  engine::Object* table = fallen("LitetBordVR", {9, 0, 9});
  engine::Object* doll = fallen("ManikinDoll", {8, 0, 8});
  engine::Object* upright = tw.create("ChairSR1");  // standing where it should: left alone

  auto handle = tidy->startSequence(tidy->cleanUp());
  tw.frames(1);
  engine::Object* freshTable = tw.scene().find("LitetBordVR(Clone)");
  ASSERT_NE(freshTable, nullptr);
  EXPECT_NE(freshTable, table);
  EXPECT_EQ(freshTable->transform().position(), engine::vec3(1, 0, 1));
  EXPECT_EQ(tw.scene().find("ManikinDoll(Clone)"), doll) << "one piece at a time";

  // The table is replaced at 0 s; at 0.5 s it loses the "(Clone)" suffix and the doll is replaced;
  // at 1 s the doll is renamed and the sequence ends. The rename matters, because a piece still
  // carrying the suffix would count as fallen in a later tidy-up.
  tw.run(0.5);
  EXPECT_EQ(tw.scene().find("LitetBordVR"), freshTable) << "renamed after 0.5 s";
  engine::Object* freshDoll = tw.scene().find("ManikinDoll(Clone)");
  ASSERT_NE(freshDoll, nullptr);
  EXPECT_NE(freshDoll, doll);
  EXPECT_EQ(tw.scene().find("ChairSR1"), upright);

  tw.run(0.5);
  EXPECT_FALSE(handle.running());
  EXPECT_EQ(tw.scene().find("ManikinDoll"), freshDoll);
  EXPECT_EQ(freshDoll->transform().position(), engine::vec3(3, 0, 3));
}

TEST(FurnitureControlls, SceneNamesOfTheTemplatesAndHomes) {
  TestWorld tw;
  auto* tidy = tw.add<furnitureControlls>("GameController");
  auto names = engine::fieldNames(*tidy);
  // Each piece gives two names, template at 2i and home at 2i + 1, so piece 24 starts at 48 and 51
  // is the home of piece 25.
  ASSERT_EQ(names.size(), 2 * furnitureControlls::kPieces);
  EXPECT_EQ(names[0], "bordVR");
  EXPECT_EQ(names[1], "bordVRPos");
  EXPECT_EQ(names[48], "Manikin");
  EXPECT_EQ(names[51], "BurkOHPos");
}

}  // namespace
