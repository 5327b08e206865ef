/*
 * Checks the queries of the navigation system without agents: nearest point, path, area mask and
 * random point. The fixture builds two rooms joined by a doorway, adds a shelf that cannot be
 * climbed and bakes once per test. The expected values follow from that layout. Paths tell three
 * outcomes apart: Complete, Partial when both ends are on the mesh but not connected, and Invalid
 * when an end finds no mesh.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "tests/engine/nav/nav_fixture.h"

using namespace engine;
using namespace nav_testing;

namespace {

class NavQueries : public ::testing::Test {
 protected:
  void SetUp() override {
    // An unreachable shelf in the east room: 3 m up, no way onto it.
    w.box("Shelf", {6, 2.9f, 3}, {3, 0.2f, 3});
    ASSERT_TRUE(w.bake());
  }
  NavWorld w;
  // Declared after w, because its constructor puts the floor and walls into that world; both exist
  // before SetUp bakes.
  TwoRooms rooms{w};
};

struct SampleCase {
  const char* name;
  vec3 point;
  float maxDistance;
  bool found;
};

class SamplePosition : public NavQueries, public ::testing::WithParamInterface<SampleCase> {};

TEST_P(SamplePosition, FindsTheNearestMeshPointWithinTheDistance) {
  const SampleCase& c = GetParam();
  NavSample s = w.nav->samplePosition(c.point, c.maxDistance);
  EXPECT_EQ(s.found, c.found);
  if (s.found) {
    // The distance counts height too: from 1.5 m up, the floor is out of reach at 1.0 and within
    // reach at 2.0.
    EXPECT_LE(glm::distance(s.position, c.point), c.maxDistance);
    EXPECT_NEAR(s.position.y, 0.0f, 0.01f);  // the floor top, exactly enough
  } else {
    EXPECT_EQ(s.position, c.point);  // nothing found hands the point back
  }
}

INSTANTIATE_TEST_SUITE_P(Table, SamplePosition,
                         ::testing::Values(SampleCase{"onTheFloor", {-6, 0, 0}, 0.5f, true},
                                           SampleCase{"aboveTheFloorOutOfReach", {-6, 1.5f, 0}, 1.0f, false},
                                           SampleCase{"aboveTheFloorInReach", {-6, 1.5f, 0}, 2.0f, true},
                                           SampleCase{"insideTheWall", {0, 0, 3}, 0.3f, false},
                                           SampleCase{"besideTheWall", {-1, 0, 3}, 0.5f, true},
                                           SampleCase{"outsideTheHouse", {30, 0, 0}, 5.0f, false},
                                           SampleCase{"negativeDistance", {-6, 0, 0}, -1.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavQueries, PathBetweenTheRoomsGoesThroughTheDoorway) {
  NavPath path = w.nav->calculatePath(rooms.west, rooms.east);
  ASSERT_EQ(path.status, NavPathStatus::Complete);
  ASSERT_GE(path.corners.size(), 2u);
  EXPECT_LT(flatDistance(path.corners.front(), rooms.west), 0.01f);
  EXPECT_LT(flatDistance(path.corners.back(), rooms.east), 0.01f);
  EXPECT_NEAR(path.length(), 12.0f, 0.2f);  // the doorway is on the straight line
  NavPath around = w.nav->calculatePath({-6, 0, 4}, {6, 0, 4});
  ASSERT_EQ(around.status, NavPathStatus::Complete);
  bool throughDoor = false;
  // A path that has to bend does so at the door frame, so one of its corners lies within 0.8 m of
  // the doorway's centre line.
  for (vec3 c : around.corners) throughDoor |= std::abs(c.x) < 0.5f && std::abs(c.z) < TwoRooms::kDoorWidth / 2;
  EXPECT_TRUE(throughDoor);
  // Each half runs at least 6 m across and 4 - 0.8 = 3.2 m sideways, which is 6.8 m, so no way
  // through is shorter than 13.6 m.
  EXPECT_GT(around.length(), 13.0f);
}

TEST_F(NavQueries, AGoalThatCannotBeReachedGivesAPartialPathToTheNearestPoint) {
  NavPath path = w.nav->calculatePath(rooms.west, {6, 3, 3});  // on the shelf
  EXPECT_EQ(path.status, NavPathStatus::Partial);
  ASSERT_FALSE(path.corners.empty());
  // The shelf's top is at 2.9 + 0.1 = 3 m, so a height near 0 rules out a path ending on it.
  EXPECT_NEAR(path.corners.back().y, 0.0f, 0.15f);  // it ends on the floor below
  EXPECT_LT(flatDistance(path.corners.back(), {6, 0, 3}), 2.0f);
}

TEST_F(NavQueries, AGoalOffTheMeshGivesNoPath) {
  NavPath path = w.nav->calculatePath(rooms.west, {40, 0, 0});
  EXPECT_EQ(path.status, NavPathStatus::Invalid);
  EXPECT_TRUE(path.corners.empty());
  EXPECT_EQ(w.nav->calculatePath({40, 0, 0}, rooms.west).status, NavPathStatus::Invalid);
}

TEST_F(NavQueries, AreaMaskWithoutTheWalkableAreaFindsNothing) {
  EXPECT_TRUE(w.nav->samplePosition(rooms.west, 0.5f, 1).found);
  // The walkable area is bit 0 of the mask, so ~1 allows every area but that one.
  EXPECT_FALSE(w.nav->samplePosition(rooms.west, 0.5f, ~1).found);
  EXPECT_EQ(w.nav->calculatePath(rooms.west, rooms.east, ~1).status, NavPathStatus::Invalid);
}

TEST_F(NavQueries, RandomPointsAreReachableWithinTheRadiusAndRepeatForASeed) {
  auto draw = [&](std::uint64_t seed) {
    Random random(seed);
    std::vector<vec3> points;
    for (int i = 0; i < 50; ++i) {
      // The circle reaches x = 2, past the wall at x = 0, so it takes in a piece of the east room.
      NavSample s = w.nav->randomPointInRadius({-2, 0, 0}, 4.0f, random);
      EXPECT_TRUE(s.found);
      EXPECT_LE(flatDistance(s.position, {-2, 0, 0}), 4.0f + 1e-3f);
      EXPECT_EQ(w.nav->calculatePath({-2, 0, 0}, s.position).status, NavPathStatus::Complete);
      points.push_back(s.position);
    }
    return points;
  };
  std::vector<vec3> first = draw(5);
  // Each draw starts a fresh generator, so equal seeds must give equal lists.
  EXPECT_EQ(first, draw(5));
  EXPECT_NE(first, draw(6));
  int east = 0;
  for (vec3 p : first) east += p.x > 0;
  EXPECT_GT(east, 0);  // through the doorway counts as reachable
  EXPECT_LT(east, 50);
  EXPECT_FALSE(w.nav->randomPointInRadius({40, 0, 0}, 4.0f, w.world.random()).found);
}

}  // namespace
