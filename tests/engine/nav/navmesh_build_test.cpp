#include <gtest/gtest.h>

#include <functional>

#include "engine/core/component.h"
#include "engine/nav/nav_settings.h"
#include "tests/engine/nav/nav_fixture.h"

using namespace engine;
using namespace nav_testing;

namespace {

// Stand-ins named like the physics classes: baking only goes by the type name.
struct FakeRigidbody final : Component {
  COMPONENT_TYPE(Rigidbody)
};
struct FakeCharacterController final : Component {
  COMPONENT_TYPE(CharacterController)
};

TEST(NavMeshBuild, BakesTheFloorOfTwoRoomsButNotTheWalls) {
  NavWorld w;
  TwoRooms rooms(w);
  ASSERT_TRUE(w.bake());
  const NavBuildStats& s = w.nav->buildStats();
  EXPECT_EQ(s.sourceColliders, 3);
  EXPECT_GT(s.polygons, 0);
  EXPECT_GE(s.tiles, 1);
  EXPECT_GT(s.milliseconds, 0.0);
  EXPECT_TRUE(w.nav->samplePosition(rooms.west, 0.3f).found);
  EXPECT_TRUE(w.nav->samplePosition(rooms.doorway, 0.3f).found);
  // Inside the wall, and within an agent radius of it, there is no floor.
  EXPECT_FALSE(w.nav->samplePosition({0, 0, 3}, 0.3f).found);
  EXPECT_FALSE(w.nav->samplePosition({0, 3, 3}, 0.3f).found);
}

struct ExclusionCase {
  const char* name;
  std::function<void(Object& floor)> change;
  bool bakes;
};

class NavMeshSources : public ::testing::TestWithParam<ExclusionCase> {};

TEST_P(NavMeshSources, OnlyStaticSolidCollidersOfBakedLayersAreWalkable) {
  NavWorld w;
  Object* floor = w.floor({0, 0, 0}, {10, 0, 10});
  GetParam().change(*floor);
  EXPECT_EQ(w.bake(), GetParam().bakes);
  EXPECT_EQ(w.nav->hasMesh(), GetParam().bakes);
  EXPECT_EQ(w.nav->samplePosition({0, 0, 0}, 0.5f).found, GetParam().bakes);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NavMeshSources,
    ::testing::Values(
        ExclusionCase{"plain", [](Object&) {}, true},
        ExclusionCase{"trigger", [](Object& o) { o.getComponent<BoxCollider>()->isTrigger = true; }, false},
        ExclusionCase{"disabled", [](Object& o) { o.getComponent<BoxCollider>()->setEnabled(false); }, false},
        ExclusionCase{"inactive", [](Object& o) { o.setActive(false); }, false},
        ExclusionCase{"inactiveParent",
                      [](Object& o) {
                        Object* parent = o.scene().createObject("Parent");
                        o.setParent(parent);
                        parent->setActive(false);
                      },
                      false},
        ExclusionCase{"rigidbody", [](Object& o) { o.addComponent<FakeRigidbody>(); }, false},
        ExclusionCase{"underCharacterController",
                      [](Object& o) {
                        Object* parent = o.scene().createObject("Player");
                        parent->addComponent<FakeCharacterController>();
                        o.setParent(parent);
                      },
                      false},
        ExclusionCase{"agent", [](Object& o) { o.addComponent<NavMeshAgent>(); }, false},
        ExclusionCase{"obstacle", [](Object& o) { o.addComponent<NavMeshObstacle>(); }, false},
        ExclusionCase{"layerOutsideMask",
                      [](Object& o) {
                        o.setLayer(3);
                        o.scene().setSettings({{"navigation", {{"layerMask", ~(1 << 3)}}}});
                      },
                      false},
        ExclusionCase{"layerInsideMask",
                      [](Object& o) {
                        o.setLayer(3);
                        o.scene().setSettings({{"navigation", {{"layerMask", 1 << 3}}}});
                      },
                      true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NavMeshBuild, NothingWalkableGivesAnEmptyMeshOnWhichAgentsStandStill) {
  NavWorld w;
  w.box("Pole", {0, 5, 0}, {0.1f, 10, 0.1f});  // nothing an agent could stand on
  NavMeshAgent* a = w.agent({1, 0, 1});
  EXPECT_FALSE(w.bake());
  EXPECT_FALSE(w.nav->hasMesh());
  EXPECT_FALSE(a->setDestination({3, 0, 3}));
  w.steps(10);
  EXPECT_EQ(a->transform().position(), vec3(1, 0, 1));
  EXPECT_EQ(a->velocity(), vec3(0.0f));
  EXPECT_EQ(a->pathStatus(), NavPathStatus::Invalid);
  EXPECT_FALSE(w.nav->samplePosition({1, 0, 1}, 5).found);
  EXPECT_EQ(w.nav->calculatePath({1, 0, 1}, {3, 0, 3}).status, NavPathStatus::Invalid);
}

TEST(NavMeshBuild, AgentRadiusFromTheSceneDecidesWhetherADoorwayIsPassable) {
  for (auto [radius, passable] : {std::pair{0.4f, true}, std::pair{1.0f, false}}) {
    NavWorld w;
    TwoRooms rooms(w);
    w.world.scene().setSettings({{"navigation", {{"agentRadius", radius}}}});
    ASSERT_TRUE(w.bake());
    EXPECT_FLOAT_EQ(w.nav->settings().agentRadius, radius);
    EXPECT_EQ(w.nav->calculatePath(rooms.west, rooms.east).status,
              passable ? NavPathStatus::Complete : NavPathStatus::Partial)
        << "radius " << radius;
  }
}

TEST(NavSettings, ReadsTheNavigationBlockAndReportsWhatItCannotUse) {
  std::vector<std::string> problems;
  nlohmann::json scene = {{"fog", true},
                          {"navigation",
                           {{"agentHeight", 1.5},
                            {"tileSize", 32},
                            {"queryExtents", {1, 3, 1}},
                            {"agentRadius", "wide"},
                            {"cellSize", -1},
                            {"agentSpeed", 4}}}};
  NavSettings s = NavSettings::fromSceneSettings(scene, &problems);
  EXPECT_FLOAT_EQ(s.agentHeight, 1.5f);
  EXPECT_EQ(s.tileSize, 32);
  EXPECT_EQ(s.queryExtents, vec3(1, 3, 1));
  EXPECT_FLOAT_EQ(s.agentRadius, NavSettings{}.agentRadius);
  EXPECT_FLOAT_EQ(s.cellSize, NavSettings{}.cellSize);
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_NE(problems[0].find("agentRadius"), std::string::npos);
  EXPECT_NE(problems[1].find("agentSpeed"), std::string::npos);
  EXPECT_NE(problems[2].find("cellSize"), std::string::npos);
  EXPECT_TRUE(NavSettings::fromSceneSettings(nlohmann::json::object()).agentClimb > 0.4f);
}

struct SlopeCase {
  float degrees;
  bool walkable;
};

class NavMeshSlope : public ::testing::TestWithParam<SlopeCase> {};

TEST_P(NavMeshSlope, TiltedFloorsBakeUpToTheMaximumSlope) {
  NavWorld w;
  Object* ramp = w.box("Ramp", {0, 0, 0}, {6, 0.2f, 6});
  ramp->transform().setEulerAngles({GetParam().degrees, 0, 0});
  EXPECT_EQ(w.bake(), GetParam().walkable) << GetParam().degrees << " degrees";
}

INSTANTIATE_TEST_SUITE_P(Table, NavMeshSlope,
                         ::testing::Values(SlopeCase{0, true}, SlopeCase{30, true}, SlopeCase{40, true},
                                           SlopeCase{50, false}, SlopeCase{70, false}));

TEST(NavMeshBuild, MeshFloorsAreWalkableWhicheverWayTheyWind) {
  for (bool flipped : {false, true}) {
    NavWorld w;
    Object* o = w.world.scene().createObject("MeshFloor");
    auto* mesh = o->addComponent<MeshCollider>();
    mesh->vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
    mesh->triangles = flipped ? std::vector<int>{0, 2, 1, 0, 3, 2} : std::vector<int>{0, 1, 2, 0, 2, 3};
    ASSERT_TRUE(w.bake()) << "flipped " << flipped;
    EXPECT_TRUE(w.nav->samplePosition({0, 0, 0}, 0.3f).found);
  }
}

TEST(NavMeshBuild, RoundCollidersBlockTheFloorAroundThem) {
  NavWorld w;
  w.floor({0, 0, 0}, {12, 0, 12});
  w.world.scene().createObject("Ball")->addComponent<SphereCollider>()->radius = 1.5f;
  Object* post = w.world.scene().createObject("Post");
  post->transform().setPosition({4, 1, 0});
  post->addComponent<CapsuleCollider>()->radius = 0.6f;
  ASSERT_TRUE(w.bake());
  EXPECT_FALSE(w.nav->samplePosition({0, 0, 0}, 0.5f).found);  // under the ball
  EXPECT_FALSE(w.nav->samplePosition({4, 0, 0}, 0.5f).found);  // at the post
  EXPECT_TRUE(w.nav->samplePosition({-4, 0, -4}, 0.5f).found);
}

}  // namespace
