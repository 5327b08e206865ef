#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tests/engine/nav/nav_fixture.h"

using namespace engine;
using namespace nav_testing;

namespace {

class Carving : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(w.bake()); }
  // A door leaf standing in the doorway.
  NavMeshObstacle* doorLeaf(bool carving) { return w.obstacle({0, 1, 0}, {0.1f, 2, TwoRooms::kDoorWidth}, carving); }
  NavPathStatus westToEast() { return w.nav->calculatePath(rooms.west, rooms.east).status; }

  NavWorld w;
  TwoRooms rooms{w};
};

struct LiftCase {
  const char* name;
  std::function<void(NavMeshObstacle&, NavWorld&)> lift;
};

class CarvingLifted : public Carving, public ::testing::WithParamInterface<LiftCase> {};

// The next query after any change sees it; no frame has to run in between.
TEST_P(CarvingLifted, ACarvedDoorwayCutsThePathUntilTheCarveGoes) {
  ASSERT_EQ(westToEast(), NavPathStatus::Complete);
  NavMeshObstacle* leaf = doorLeaf(true);
  EXPECT_EQ(westToEast(), NavPathStatus::Partial);
  NavPath cut = w.nav->calculatePath(rooms.west, rooms.east);
  ASSERT_FALSE(cut.corners.empty());
  EXPECT_LT(cut.corners.back().x, 0.0f);  // it stops on the near side of the door
  GetParam().lift(*leaf, w);
  EXPECT_EQ(westToEast(), NavPathStatus::Complete);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CarvingLifted,
    ::testing::Values(LiftCase{"carvingOff", [](NavMeshObstacle& o, NavWorld&) { o.carving = false; }},
                      LiftCase{"disabled", [](NavMeshObstacle& o, NavWorld&) { o.setEnabled(false); }},
                      LiftCase{"objectOff", [](NavMeshObstacle& o, NavWorld&) { o.object().setActive(false); }},
                      LiftCase{"destroyed",
                               [](NavMeshObstacle& o, NavWorld& w) {
                                 w.world.scene().destroy(&o.object());
                                 w.steps(1);
                               }},
                      LiftCase{"movedAside",
                               [](NavMeshObstacle& o, NavWorld&) {
                                 o.transform().setPosition({-6, 1, 4});
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Carving, CarvingCanBeSwitchedBackAndForth) {
  NavMeshObstacle* leaf = doorLeaf(false);
  for (int round = 0; round < 3; ++round) {
    leaf->carving = true;
    EXPECT_EQ(westToEast(), NavPathStatus::Partial) << round;
    leaf->carving = false;
    EXPECT_EQ(westToEast(), NavPathStatus::Complete) << round;
  }
}

TEST_F(Carving, ABoxCarvesAlongItsOwnTurnedAxes) {
  // A 6 m bar across the west room, turned 45 degrees (clockwise seen from above).
  NavMeshObstacle* bar = w.obstacle({-5, 1, 0}, {6, 2, 0.2f}, true);
  bar->transform().setEulerAngles({0, 45, 0});
  const vec3 alongBar = bar->transform().right() * 2.0f;
  EXPECT_FALSE(w.nav->samplePosition(vec3(-5, 0, 0) + alongBar, 0.3f).found);
  EXPECT_FALSE(w.nav->samplePosition(vec3(-5, 0, 0) - alongBar, 0.3f).found);
  const vec3 mirrored{alongBar.x, 0, -alongBar.z};
  EXPECT_TRUE(w.nav->samplePosition(vec3(-5, 0, 0) + mirrored, 0.3f).found);
  EXPECT_TRUE(w.nav->samplePosition(vec3(-5, 0, 0) - mirrored, 0.3f).found);
}

TEST_F(Carving, CylindersCarveARoundHole) {
  auto* post = w.obstacle({-5, 1, 0}, {1, 1, 1}, true);
  post->shape = "cylinder";
  post->radius = 1.0f;
  post->carving = false;
  EXPECT_TRUE(w.nav->samplePosition({-5, 0, 0}, 0.3f).found);
  post->carving = true;
  EXPECT_FALSE(w.nav->samplePosition({-5, 0, 0}, 0.3f).found);
  EXPECT_FALSE(w.nav->samplePosition({-5, 0, 1.1f}, 0.2f).found);  // the agent radius is added
  EXPECT_TRUE(w.nav->samplePosition({-5, 0, 2.0f}, 0.2f).found);
  post->radius = 2.0f;  // a shape change cuts the hole again
  EXPECT_FALSE(w.nav->samplePosition({-5, 0, 2.0f}, 0.2f).found);
}

TEST_F(Carving, AnAgentWaitsAtACarvedDoorAndGoesOnWhenItOpens) {
  NavMeshObstacle* leaf = doorLeaf(true);
  NavMeshAgent* a = w.agent(rooms.west);
  a->speed = 4;
  ASSERT_TRUE(a->setDestination(rooms.east));
  EXPECT_EQ(a->pathStatus(), NavPathStatus::Partial);
  w.seconds(3);
  EXPECT_EQ(a->velocity(), vec3(0.0f));
  EXPECT_LT(a->transform().position().x, -0.4f);
  leaf->carving = false;
  w.seconds(3);
  EXPECT_EQ(a->pathStatus(), NavPathStatus::Complete);
  EXPECT_LT(flatDistance(a->transform().position(), rooms.east), 0.01f);
}

TEST_F(Carving, AnObstacleThatDoesNotCarveLeavesPathsAloneButStopsAgentsAtItsEdge) {
  NavMeshObstacle* leaf = doorLeaf(false);
  NavMeshAgent* a = w.agent(rooms.west);
  a->speed = 4;
  a->radius = 0.3f;
  ASSERT_TRUE(a->setDestination(rooms.east));
  EXPECT_EQ(a->pathStatus(), NavPathStatus::Complete);
  w.seconds(3);
  EXPECT_EQ(a->velocity(), vec3(0.0f));
  const float x = a->transform().position().x;
  EXPECT_LT(x, -0.05f - 0.3f + 0.01f);
  EXPECT_GT(x, -0.05f - 0.3f - 4 * 0.02f - 0.01f);  // within one step of the edge
  leaf->object().setActive(false);
  w.seconds(3);
  EXPECT_LT(flatDistance(a->transform().position(), rooms.east), 0.01f);
}

}  // namespace

namespace {

// An agent held by a shut leaf it may not walk into stands there, but turns to face the way it
// was going, as a walker stopped at a door faces the door. A code probe that looks ahead of the
// walker sees the door only so.
TEST_F(Carving, AnAgentHeldByAShutLeafTurnsToFaceIt) {
  doorLeaf(false);
  NavMeshAgent* a = w.agent({-0.7f, 0, -4});  // facing +z, along the wall towards the doorway
  a->speed = 2;
  ASSERT_TRUE(a->setDestination(rooms.east));
  w.steps(5 * 50);
  EXPECT_EQ(a->velocity(), vec3(0.0f)) << "the leaf holds it";
  EXPECT_LT(a->transform().position().x, 0.0f);
  // Its forward line crosses the leaf (x = 0, |z| < 0.8): a probe along it finds the door.
  const vec3 p = a->transform().position();
  const vec3 f = a->transform().forward();
  ASSERT_GT(f.x, 0.1f) << "it faces along the wall, away from the leaf";
  EXPECT_LT(std::abs(p.z + f.z * (-p.x / f.x)), TwoRooms::kDoorWidth / 2);
}

}  // namespace
