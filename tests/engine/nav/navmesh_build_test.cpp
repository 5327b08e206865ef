/*
 * Checks what a bake takes as walkable ground and how it fails. The first tests change colliders,
 * layers or agent size in a small scene, bake it and probe the mesh with point and path queries.
 * The later ones feed in settings out of range, scenes too large for the budgets and failing
 * allocations, and expect a prompt report and no half-made mesh. A bake that finds nothing to
 * stand on returns false, while unusable settings throw a ContentError, so the two are tested
 * differently. Settings live in the scene and must be set before the bake.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>

#include "engine/core/component.h"
#include "engine/core/content_error.h"
#include "engine/nav/nav_geometry.h"
#include "engine/nav/nav_settings.h"
#include "engine/nav/tiled_nav_mesh.h"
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
  // The floor and the two wall pieces beside the doorway.
  EXPECT_EQ(s.sourceColliders, 3);
  EXPECT_GT(s.polygons, 0);
  EXPECT_GE(s.tiles, 1);
  EXPECT_GT(s.milliseconds, 0.0);
  EXPECT_TRUE(w.nav->samplePosition(rooms.west, 0.3f).found);
  EXPECT_TRUE(w.nav->samplePosition(rooms.doorway, 0.3f).found);
  // Inside the wall, and within an agent radius of it, there is no floor.
  EXPECT_FALSE(w.nav->samplePosition({0, 0, 3}, 0.3f).found);
  // The wall's top is at y = 3, but at 0.2 m wide it has no room for an agent either.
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
  // The change comes after the floor is complete and before the bake, the only moment at which
  // colliders are gathered here.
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
                        // The floor's own active flag stays on; it is left out only because a
                        // parent is off.
                        parent->setActive(false);
                      },
                      false},
        ExclusionCase{"rigidbody", [](Object& o) { o.addComponent<FakeRigidbody>(); }, false},
        ExclusionCase{"underCharacterController",
                      [](Object& o) {
                        Object* parent = o.scene().createObject("Player");
                        // The controller sits on the parent, so the bake has to look up the
                        // hierarchy and not just at the collider's own object.
                        parent->addComponent<FakeCharacterController>();
                        o.setParent(parent);
                      },
                      false},
        ExclusionCase{"agent", [](Object& o) { o.addComponent<NavMeshAgent>(); }, false},
        ExclusionCase{"obstacle", [](Object& o) { o.addComponent<NavMeshObstacle>(); }, false},
        ExclusionCase{"layerOutsideMask",
                      [](Object& o) {
                        o.setLayer(3);
                        // Every layer except 3, the one the floor was just moved to.
                        o.scene().setSettings({{"navigation", {{"layerMask", ~(1 << 3)}}}});
                      },
                      false},
        ExclusionCase{"layerInsideMask",
                      [](Object& o) {
                        o.setLayer(3);
                        // Layer 3 alone, which shows that the mask and not the layer number kept
                        // the floor out above.
                        o.scene().setSettings({{"navigation", {{"layerMask", 1 << 3}}}});
                      },
                      true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NavMeshBuild, NothingWalkableGivesAnEmptyMeshOnWhichAgentsStandStill) {
  NavWorld w;
  w.box("Pole", {0, 5, 0}, {0.1f, 10, 0.1f});  // nothing an agent could stand on
  // Created before the bake, so this agent has to live through a bake that yields no mesh.
  NavMeshAgent* a = w.agent({1, 0, 1});
  EXPECT_FALSE(w.bake());
  EXPECT_FALSE(w.nav->hasMesh());
  EXPECT_FALSE(a->setDestination({3, 0, 3}));
  w.steps(10);
  // Compared exactly: without a mesh the transform must not be touched, not even in height.
  EXPECT_EQ(a->transform().position(), vec3(1, 0, 1));
  EXPECT_EQ(a->velocity(), vec3(0.0f));
  EXPECT_EQ(a->pathStatus(), NavPathStatus::Invalid);
  EXPECT_FALSE(w.nav->samplePosition({1, 0, 1}, 5).found);
  EXPECT_EQ(w.nav->calculatePath({1, 0, 1}, {3, 0, 3}).status, NavPathStatus::Invalid);
}

TEST(NavMeshBuild, AgentRadiusFromTheSceneDecidesWhetherADoorwayIsPassable) {
  // The doorway is 1.6 m wide. A radius of 0.4 leaves a strip of 1.6 - 0.8 = 0.8 m, while 1.0
  // would need 2.0 m. Both rooms still bake, so the path is then Partial and not Invalid.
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
  // Given a list, the reader notes each problem and keeps the default for that setting; a bake
  // refuses such values with an exception.
  NavSettings s = NavSettings::fromSceneSettings(scene, &problems);
  EXPECT_FLOAT_EQ(s.agentHeight, 1.5f);
  EXPECT_EQ(s.tileSize, 32);
  EXPECT_EQ(s.queryExtents, vec3(1, 3, 1));
  EXPECT_FLOAT_EQ(s.agentRadius, NavSettings{}.agentRadius);
  EXPECT_FLOAT_EQ(s.cellSize, NavSettings{}.cellSize);
  // A wrong type, an unknown key and a value out of range. The order is alphabetical because a
  // JSON object here keeps its keys sorted; "fog" lies outside the block and is no problem.
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_NE(problems[0].find("agentRadius"), std::string::npos);
  EXPECT_NE(problems[1].find("agentSpeed"), std::string::npos);
  EXPECT_NE(problems[2].find("cellSize"), std::string::npos);
  // Both the block and the problem list may be missing; the defaults then apply.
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
  // The ramp is the only collider, so the bake's result is its walkability. Tilted by 50 degrees,
  // its 0.2 m edge faces up at only 40, but that strip is too narrow to stand on.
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
    // Both lists cover the same square. By the cross product of their edges the first winding
    // faces up and the second down, and slope is judged by that normal, so the floor must count
    // either way.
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
  // The ball is centred on the floor, so the nearest free ground is about 1.5 m away, well beyond
  // the 0.5 m searched.
  EXPECT_FALSE(w.nav->samplePosition({0, 0, 0}, 0.5f).found);  // under the ball
  EXPECT_FALSE(w.nav->samplePosition({4, 0, 0}, 0.5f).found);  // at the post
  // Far from both shapes the floor remains, so the misses above are not due to an empty mesh.
  EXPECT_TRUE(w.nav->samplePosition({-4, 0, -4}, 0.5f).found);
}

// ---- limits ---------------------------------------------------------------------------------

// Each setting has a range; a value outside it (however it is written) stops the bake as bad
// content naming the setting, its place in the file and the range.
TEST(NavSettings, ValuesOutsideTheirRangeAreRefusedWithTheRange) {
  struct Case {
    const char* key;
    nlohmann::json value;
    const char* range;
  };
  const Case cases[] = {
      {"maxObstacles", 2000000000, "1..4096"},
      {"maxObstacles", 0, "1..4096"},
      {"maxObstacles", 4294967296LL, "1..4096"},  // would wrap to 0 as an int
      {"tileSize", 4096, "8..255"},
      {"cellSize", 0.001, "0.01..5"},
      {"cellSize", 1e300, "0.01..5"},
      {"agentRadius", 50, "0..5"},
      {"agentMaxSlope", 120, "0..90"},
      {"edgeMaxError", 1000, "0.1..10"},
      {"queryExtents", {1, 1e6, 1}, "0.01..100"},
      {"agentHeight", "tall", "0.01..10"},
  };
  for (const Case& k : cases) {
    NavWorld w;
    w.floor({0, 0, 0}, {10, 0, 10});
    // The inner pair starts with a string, so the JSON library reads the braces as an object with
    // one key.
    w.world.scene().setSettings({{"navigation", {{k.key, k.value}}}});
    try {
      w.bake();
      // Reached only if nothing was thrown; without it a value that is wrongly accepted would pass
      // unnoticed.
      ADD_FAILURE() << k.key << " = " << k.value.dump() << " was taken";
    } catch (const ContentError& e) {
      std::string m = e.what();
      // The message carries the setting's full path in the settings, not just its name.
      EXPECT_NE(m.find(std::string("/settings/navigation/") + k.key), std::string::npos) << m;
      EXPECT_NE(m.find(k.range), std::string::npos) << m;
    }
    EXPECT_FALSE(w.nav->hasMesh());
  }
}

// A tiny cell over a large floor would bake for minutes: the cell and tile budgets refuse it
// at once, before any voxel is made.
TEST(NavMeshBuild, ABakeBeyondItsCellOrTileBudgetIsRefusedAtOnce) {
  struct Case {
    vec3 floorSize;
    nlohmann::json navigation;
    const char* says;
  };
  // The first case asks for 20000 x 20000 = 400 million cells. The second has only 10000 x 50
  // cells, but tiles of 8 * 0.2 = 1.6 m make 1250 x 7 = 8750 of them. The third stays within both
  // budgets at a million cells, yet its 2 m radius is 200 cells, and a 100-cell tile widened by
  // that passes 255.
  const Case cases[] = {
      {{200, 0, 200}, {{"cellSize", 0.01}}, "over the limit of 4000000 cells"},
      {{2000, 0, 10}, {{"cellSize", 0.2}, {"tileSize", 8}}, "over the limit of 4096 tiles"},
      {{10, 0, 10}, {{"cellSize", 0.01}, {"agentRadius", 2}, {"tileSize", 100}}, "wider than 255 cells"},
  };
  for (const Case& k : cases) {
    NavWorld w;
    w.floor({0, 0, 0}, k.floorSize);
    w.world.scene().setSettings({{"navigation", k.navigation}});
    auto started = std::chrono::steady_clock::now();
    try {
      w.bake();
      ADD_FAILURE() << k.navigation.dump() << " baked";
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(k.says), std::string::npos) << e.what();
    }
    // The time limit is what shows that the refusal comes before the costly work and not after it.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1)) << k.says;
  }
}

// Detour's tile cache stops its set-up at the first allocation that fails and would crash in
// its destructor. Each of its three allocations is made to fail in turn; the bake reports it
// and the mesh stays usable for the next bake.
namespace failing_alloc {
int failAfterCache = 0;  // which allocation after the tile cache's own to refuse; 0: none
int counted = -1;        // allocations since the tile cache's own, -1 before it
// Counting starts at the block with the size of the tile cache. That block itself gets through,
// since the refusal is checked before the count is set to 0; the next one counts as 1. With
// failAfterCache = 2, the first block after the cache is granted, the second refused and later
// ones granted again.
void* allocate(size_t size, dtAllocHint) {
  if (counted >= 0 && ++counted == failAfterCache) return nullptr;
  if (size == sizeof(dtTileCache) && failAfterCache > 0 && counted < 0) counted = 0;
  return std::malloc(size);
}
void release(void* p) { std::free(p); }
}  // namespace failing_alloc

TEST(NavMeshBuild, AFailedTileCacheSetUpIsReportedNotCrashedOn) {
  NavWorld w;
  w.floor({0, 0, 0}, {10, 0, 10});
  // Gathered once, before the allocator is swapped; the mask -1 takes in all layers.
  const NavGeometry geometry = collectStaticGeometry(w.world.scene(), -1);
  for (int fail = 1; fail <= 3; ++fail) {
    SCOPED_TRACE(fail);
    TiledNavMesh mesh;
    failing_alloc::failAfterCache = fail;
    // The count goes on from the previous round unless it is reset, and the cache would then not
    // be recognised.
    failing_alloc::counted = -1;
    dtAllocSetCustom(failing_alloc::allocate, failing_alloc::release);
    std::string problem;
    bool built = mesh.build(geometry, NavSettings{}, &problem);
    // The hooks are global to Detour, so they are taken out before the second build below. Blocks
    // they handed out can still be freed later, as Detour's default functions also use malloc and
    // free.
    dtAllocSetCustom(nullptr, nullptr);
    EXPECT_FALSE(built);
    EXPECT_NE(problem.find("could not set up the tile cache"), std::string::npos) << problem;
    EXPECT_TRUE(mesh.empty());
    // The same object is built again, which shows that the failed set-up left nothing behind that
    // blocks a new one.
    EXPECT_TRUE(mesh.build(geometry, NavSettings{}, &problem)) << problem;
  }
}

}  // namespace
