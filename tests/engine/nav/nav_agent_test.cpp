/*
 * Checks how a navigation agent walks, turns, stops, snaps to the mesh and copes with being moved
 * from outside, in small worlds baked in code. A typical test bakes first, then adds an agent,
 * sets its public fields, gives it a destination and runs physics steps of 0.02 s before comparing
 * the transform, velocity and path state. The agents start with an acceleration of 0, which means
 * full speed at once, so the waiting times follow from distance over speed. The stairs and
 * repeatability tests build worlds of their own instead of using the shared floor.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "engine/core/math.h"
#include "tests/engine/nav/nav_fixture.h"

using namespace engine;
using namespace nav_testing;

namespace {

// A 20 x 10 m floor with a 2 x 4 m pillar in the middle.
class AgentOnFloor : public ::testing::Test {
 protected:
  void SetUp() override {
    w.floor({0, 0, 0}, {20, 0, 10});
    w.box("Pillar", {0, 1, 0}, {2, 2, 4});
    // The colliders have to stand before the bake reads them; the tests add their agents to the
    // finished mesh.
    ASSERT_TRUE(w.bake());
  }
  NavWorld w;
  const vec3 start{-6, 0, 0};
  const vec3 goal{6, 0, 0};
};

class StoppingDistance : public AgentOnFloor, public ::testing::WithParamInterface<float> {};

TEST_P(StoppingDistance, WalksAroundThePillarAtSpeedAndStopsAtTheStoppingDistance) {
  NavMeshAgent* a = w.agent(start);
  a->speed = 3;
  a->stoppingDistance = GetParam();
  ASSERT_TRUE(a->setDestination(goal));
  EXPECT_EQ(a->pathStatus(), NavPathStatus::Complete);
  // Even touching the bare pillar corners at (-1, 2) and (1, 2), the way is 5.39 + 2 + 5.39 = 12.8
  // m, against 12 m straight through.
  EXPECT_GT(a->remainingDistance(), 12.5f);  // the pillar is in the way of the straight line
  bool sawFullSpeed = false;
  // 300 steps are 6 s, enough for 18 m at 3 m/s, so the agent has come to rest well before the
  // loop ends.
  for (int i = 0; i < 300; ++i) {
    w.steps(1);
    vec3 p = a->transform().position();
    EXPECT_FALSE(std::abs(p.x) < 1.0f && std::abs(p.z) < 2.0f) << "inside the pillar at step " << i;
    float v = glm::length(a->velocity());
    EXPECT_LE(v, 3.0f + 1e-3f);
    sawFullSpeed |= std::abs(v - 3.0f) < 1e-3f;
  }
  EXPECT_TRUE(sawFullSpeed);
  EXPECT_EQ(a->velocity(), vec3(0.0f));
  // The last leg is straight: 2 m short of the goal the agent is at x = 4, clear of the pillar.
  // That is why the flat distance and the remaining path length can be held to the same value.
  EXPECT_NEAR(flatDistance(a->transform().position(), goal), GetParam(), 0.01f);
  EXPECT_NEAR(a->remainingDistance(), GetParam(), 0.01f);
  // Arriving keeps the path, so hasPath() does not tell whether the agent is still on its way.
  EXPECT_TRUE(a->hasPath());
}

INSTANTIATE_TEST_SUITE_P(Table, StoppingDistance, ::testing::Values(0.0f, 0.5f, 2.0f));

struct StillCase {
  const char* name;
  std::function<void(NavMeshAgent&, vec3 goal)> setUp;
};

class StandsStill : public AgentOnFloor, public ::testing::WithParamInterface<StillCase> {};

TEST_P(StandsStill, WithoutLeaveToMoveTheAgentKeepsItsPlaceAndZeroVelocity) {
  NavMeshAgent* a = w.agent(start);
  a->speed = 3;
  // Runs after the speed is set, so that a case can override it, as speedZero does.
  GetParam().setUp(*a, goal);
  // Read after setUp, so a shift caused by placing the agent would not count as walking; from here
  // on the comparison is exact.
  vec3 before = a->transform().position();
  w.steps(20);
  EXPECT_EQ(a->transform().position(), before);
  EXPECT_EQ(a->velocity(), vec3(0.0f));
}

INSTANTIATE_TEST_SUITE_P(Table, StandsStill,
                         ::testing::Values(StillCase{"noDestination", [](NavMeshAgent& a, vec3) { a.isOnNavMesh(); }},
                                           StillCase{"speedZero",
                                                     [](NavMeshAgent& a, vec3 g) {
                                                       a.speed = 0;
                                                       a.setDestination(g);
                                                     }},
                                           StillCase{"isStopped",
                                                     [](NavMeshAgent& a, vec3 g) {
                                                       a.isStopped = true;
                                                       a.setDestination(g);
                                                     }},
                                           StillCase{"pathReset",
                                                     [](NavMeshAgent& a, vec3 g) {
                                                       a.setDestination(g);
                                                       a.resetPath();
                                                     }},
                                           StillCase{"destinationOffTheMesh",
                                                     [](NavMeshAgent& a, vec3) {
                                                       EXPECT_FALSE(a.setDestination({0, 0, 40}));
                                                     }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AgentOnFloor, AccelerationRampsUpFromStandstillAndStoppingIsImmediate) {
  NavMeshAgent* a = w.agent(start);
  a->speed = 4;
  a->acceleration = 5;
  a->setDestination(goal);
  w.steps(1);
  // One step adds 5 * 0.02 = 0.1 m/s.
  EXPECT_NEAR(glm::length(a->velocity()), 0.1f, 1e-4f);
  w.seconds(1);
  // The ramp takes 4 / 5 = 0.8 s. After 51 steps it would stand at 5.1 m/s if speed did not cap
  // it.
  EXPECT_NEAR(glm::length(a->velocity()), 4.0f, 1e-3f);
  a->speed = 0;
  // Braking at 5 m/s per second would need 40 steps; reaching zero in one shows that acceleration
  // limits only the speeding up.
  w.steps(1);
  EXPECT_EQ(a->velocity(), vec3(0.0f));
}

TEST_F(AgentOnFloor, ReactivationPutsTheAgentWhereItsTransformNowIs) {
  NavMeshAgent* a = w.agent(start);
  a->speed = 3;
  a->setDestination(goal);
  w.seconds(1);
  Object& o = a->object();
  o.setActive(false);
  // Moved while inactive, so it is the activation that has to pick up the new place.
  o.transform().setPosition({-6, 0, 4});
  o.setActive(true);
  EXPECT_TRUE(a->isOnNavMesh());
  EXPECT_FALSE(a->hasPath());  // a fresh agent: the old path is gone
  // Without a destination these steps must not carry it back towards the old spot or on to the old
  // goal.
  w.steps(5);
  EXPECT_LT(flatDistance(o.transform().position(), {-6, 0, 4}), 1e-4f);
  ASSERT_TRUE(a->setDestination({-6, 0, -4}));
  // 8 m at 3 m/s take 2.7 s, and at x = -6 the pillar is not in the way.
  w.seconds(4);
  EXPECT_LT(flatDistance(o.transform().position(), {-6, 0, -4}), 0.01f);
}

TEST_F(AgentOnFloor, CodeMovingTheTransformMovesTheAgentWhichWalksOnFromThere) {
  NavMeshAgent* a = w.agent(start);
  a->speed = 3;
  a->setDestination({-6, 0, 4});
  w.steps(5);
  // The destination is kept across this jump; only the place the agent walks from changes.
  a->transform().setPosition({6, 0, -4});
  w.steps(1);
  // The step may already have walked 3 * 0.02 = 0.06 m away from the written position.
  EXPECT_LT(flatDistance(a->transform().position(), {6, 0, -4}), 3 * 0.02f + 1e-4f);
  w.seconds(8);  // around the pillar to the old destination
  EXPECT_LT(flatDistance(a->transform().position(), {-6, 0, 4}), 0.01f);
}

TEST_F(AgentOnFloor, WarpSnapsToTheMeshAndDropsThePath) {
  NavMeshAgent* a = w.agent(start);
  a->setDestination(goal);
  EXPECT_TRUE(a->warp({5, 1.0f, 3}));
  EXPECT_FALSE(a->hasPath());
  vec3 p = a->transform().position();
  EXPECT_LT(flatDistance(p, {5, 0, 3}), 1e-4f);
  EXPECT_NEAR(p.y, 0.0f, 0.01f);
  // A warp that finds no mesh is not a no-op: the agent also loses the place it had.
  EXPECT_FALSE(a->warp({5, 0, 40}));
  EXPECT_FALSE(a->isOnNavMesh());
}

TEST_F(AgentOnFloor, BaseOffsetKeepsTheObjectAboveTheSurfaceWithoutDrift) {
  NavMeshAgent* a = w.agent({-6, 1, -4});
  a->baseOffset = 1;
  a->speed = 3;
  a->setDestination({-2, 0, -4});
  // The offset already holds before the first step has run.
  EXPECT_NEAR(a->transform().position().y, 1.0f, 0.01f);
  // 150 steps: an offset added anew in each of them would have piled up far beyond the tolerance.
  w.seconds(3);
  EXPECT_NEAR(a->transform().position().y, 1.0f, 0.01f);
  EXPECT_LT(flatDistance(a->transform().position(), {-2, 0, -4}), 0.01f);
}

struct PlacementCase {
  const char* name;
  vec3 at;
  bool onMesh;
};

class Placement : public AgentOnFloor, public ::testing::WithParamInterface<PlacementCase> {};

// Within the query extents (2 m) an agent off the mesh is snapped on; farther out it stands.
TEST_P(Placement, AnAgentOffTheMeshSnapsWithinReachOrStandsStill) {
  const PlacementCase& c = GetParam();
  NavMeshAgent* a = w.agent(c.at);
  a->speed = 3;
  EXPECT_EQ(a->isOnNavMesh(), c.onMesh);
  // setDestination reports failure for an agent without a place on the mesh, even though the goal
  // itself is fine.
  EXPECT_EQ(a->setDestination(goal), c.onMesh);
  w.steps(10);
  if (c.onMesh) {
    // The floor ends at z = 5, so the agent that began at z = 6 must have been pulled back onto
    // it.
    EXPECT_LT(a->transform().position().z, 5.0f);
    EXPECT_GT(glm::length(a->velocity()), 0.0f);
  } else {
    EXPECT_EQ(a->transform().position(), c.at);
    EXPECT_EQ(a->velocity(), vec3(0.0f));
  }
}

INSTANTIATE_TEST_SUITE_P(Table, Placement,
                         ::testing::Values(PlacementCase{"onTheFloor", {-6, 0, 0}, true},
                                           PlacementCase{"aMetreAbove", {-6, 1, 0}, true},
                                           PlacementCase{"justOffTheEdge", {-6, 0, 6}, true},
                                           PlacementCase{"farOffTheEdge", {-6, 0, 9}, false},
                                           PlacementCase{"farBelow", {-6, -5, 0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AgentOnFloor, TurnsTowardsItsVelocityAtTheAngularSpeed) {
  NavMeshAgent* a = w.agent({-6, 0, -4});
  a->angularSpeed = 90;  // degrees per second: 1.8 a step
  a->speed = 2;
  a->setDestination({-2, 0, -4});  // straight along +x, a quarter turn from the start heading (+z)
  w.steps(1);
  EXPECT_NEAR(a->transform().eulerAngles().y, 1.8f, 1e-3f);
  // 50 steps of 1.8 degrees make exactly the quarter turn, and at 2 m/s the agent is then only
  // halfway along its 4 m, still moving.
  w.steps(49);
  EXPECT_NEAR(a->transform().eulerAngles().y, 90.0f, 1e-3f);
  EXPECT_NEAR(a->transform().eulerAngles().x, 0.0f, 1e-3f);
}

// Turns its object to face south in every physics step, before the agents move.
struct FaceSouth final : Component {
  COMPONENT_TYPE(FaceSouth)
 public:
  void fixedUpdate() override { transform().setEulerAngles({0, 180, 0}); }
};

TEST_F(AgentOnFloor, ARotationWrittenByCodeStandsUntilTheNextAgentUpdate) {
  NavMeshAgent* a = w.agent({-6, 0, -4});
  a->angularSpeed = 90;
  a->speed = 2;
  auto* face = a->object().addComponent<FaceSouth>();
  a->setDestination({-2, 0, -4});
  w.steps(10);
  // The heading reads the written 180 at the end of a step in which it was written; the first step
  // without a write takes 1.8 off it.
  EXPECT_NEAR(a->transform().eulerAngles().y, 180.0f, 1e-3f);
  EXPECT_GT(glm::length(a->velocity()), 0.0f);  // it walks on regardless
  face->setEnabled(false);
  w.steps(1);  // turning resumes from the written heading: 180 towards 90
  EXPECT_NEAR(a->transform().eulerAngles().y, 178.2f, 1e-3f);
}

TEST_F(AgentOnFloor, FollowsADestinationThatMovesEveryStep) {
  NavMeshAgent* a = w.agent(start);
  a->speed = 3;
  a->stoppingDistance = 1;
  vec3 target{6, 0, -4};
  for (int i = 0; i < 400; ++i) {
    // Each step shifts the target by 8 / 400 = 0.02 m, and the path is planned anew from wherever
    // the agent is.
    target.z = -4 + 8 * float(i) / 400;  // walking north at 1 m/s
    a->setDestination(target);
    EXPECT_EQ(a->pathStatus(), NavPathStatus::Complete);
    w.steps(1);
    vec3 p = a->transform().position();
    ASSERT_FALSE(std::abs(p.x) < 1.0f && std::abs(p.z) < 2.0f) << "inside the pillar at step " << i;
  }
  // The tolerance is wider than in the standing-goal tests because the target moves on before each
  // step.
  EXPECT_NEAR(flatDistance(a->transform().position(), target), 1.0f, 0.1f);
}

TEST(AgentStairs, ClimbsStepsOntoAnUpperFloorAndNotATallLedge) {
  for (auto [rise, reachable] : {std::pair{0.25f, true}, std::pair{0.6f, false}}) {
    NavWorld w;
    w.floor({0, 0, 0}, {6, 0, 12});
    // A rise of 0.25 gives 6 steps and a top of 1.5 m; 0.6 gives 2.5, rounded to 3, and a top of
    // 1.8 m.
    const int steps = int(std::lround(1.5f / rise));
    const float top = rise * float(steps);
    for (int i = 0; i < steps; ++i)
      w.box("Step", {0, rise * float(i + 1) / 2, -2 + 0.5f * float(i) + 0.25f}, {2, rise * float(i + 1), 0.5f});
    // The steps are 0.5 m deep and start at z = -2, so the landing begins at z = 1 for six steps
    // and at -0.5 for three.
    const float landing = -2 + 0.5f * float(steps);
    w.box("Landing", {0, top / 2, landing + 2}, {6, top, 4});
    ASSERT_TRUE(w.bake());
    NavMeshAgent* a = w.agent({0, 0, -5});
    a->speed = 3;
    a->setDestination({0, top, landing + 3});
    EXPECT_EQ(a->pathStatus(), reachable ? NavPathStatus::Complete : NavPathStatus::Partial) << "rise " << rise;
    w.seconds(6);
    // The height tells the two apart: an agent stopped by the tall step stays below the landing.
    EXPECT_EQ(std::abs(a->transform().position().y - top) < 0.15f, reachable) << "rise " << rise;
  }
}

// Two agents, a moving goal and a door that carves for a while: the same every time.
std::vector<vec3> recordRun() {
  NavWorld w(7);
  TwoRooms rooms(w);
  w.bake();
  NavMeshAgent* a = w.agent(rooms.west, "A");
  NavMeshAgent* b = w.agent({-6, 0, 3}, "B");
  a->speed = 4.3f;
  a->acceleration = 8;
  b->speed = 1.2f;
  b->stoppingDistance = 2;
  NavMeshObstacle* leaf = w.obstacle({0, 1, 0}, {0.1f, 2, TwoRooms::kDoorWidth}, true);
  std::vector<vec3> trace;
  for (int i = 0; i < 250; ++i) {
    // The door is shut for steps 50 to 119, or 1.4 s. By step 50, A has covered about 3 m of the 6
    // m to the doorway, so it meets the door closed.
    leaf->setEnabled(i >= 50 && i < 120);
    a->setDestination({6, 0, -4 + 8 * float(i) / 250});
    // B is sent to where A stood before this step, as the step has not run yet.
    b->setDestination(a->transform().position());
    w.steps(1);
    // A goes in before B, so A's last position is the second from the end.
    trace.push_back(a->transform().position());
    trace.push_back(b->transform().position());
  }
  return trace;
}

TEST(AgentDeterminism, TheSameRunTwiceGivesBitIdenticalPositions) {
  std::vector<vec3> first = recordRun(), second = recordRun();
  // Has to stop the test on a mismatch, since memcmp reads the first run's size from both buffers.
  ASSERT_EQ(first.size(), second.size());
  // Comparing bytes is stricter than ==, which would take 0.0 and -0.0 for equal.
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(vec3)), 0);
  EXPECT_GT(first[first.size() - 2].x, 5.0f);  // and the run went somewhere: A got through the door
}

}  // namespace
