// What dresses the house (frames, skirting, windows, rugs, pictures, shelves, the facade, the roof,
// the trees) is drawn only and stands out of the way: no collider beyond the few pieces that stand
// out into a room, nothing in a doorway below a person's door height, on a place she walks to or
// where an item lies. Shut drawers sit flush with their cabinets.
#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/test_world.h"

namespace {

using engine::vec3;

struct Box {
  vec3 lo{1e9f}, hi{-1e9f};
  void add(vec3 p) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  bool overlaps(const Box& o, float margin = 0.0f) const {
    return lo.x < o.hi.x - margin && o.lo.x < hi.x - margin && lo.y < o.hi.y - margin && o.lo.y < hi.y - margin &&
           lo.z < o.hi.z - margin && o.lo.z < hi.z - margin;
  }
};

// The box round a local box (centre c, size s) of an object, in the frame `to` (world when null).
Box boundsOf(const engine::Object& o, vec3 c, vec3 s, const engine::Transform* to = nullptr) {
  Box b;
  for (int i = 0; i < 8; ++i) {
    vec3 corner = c + 0.5f * s * vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
    vec3 world = o.transform().transformPoint(corner);
    b.add(to ? to->inverseTransformPoint(world) : world);
  }
  return b;
}

// The drawn shape's box: unit primitives, the cylinder and capsule two units tall.
Box drawnBounds(const engine::Object& o, const engine::Transform* to = nullptr) {
  auto* r = o.getComponent<engine::MeshRenderer>();
  const bool tall = r->shape == engine::PrimitiveShape::Cylinder || r->shape == engine::PrimitiveShape::Capsule;
  return boundsOf(o, vec3(0), vec3(1, tall ? 2 : 1, 1), to);
}

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// The dressing's groups, by their paths in the house.
constexpr std::array<std::string_view, 6> kDressing = {"Decor/",
                                                       "Outside/",
                                                       "House/GroundFloor/Trim/",
                                                       "House/UpperFloor/Trim/",
                                                       "House/Attic/Trim/",
                                                       "House/Cellar/Trim/"};
// Dressing that stands out into a room, so the player and she must walk round it.
constexpr std::array<std::string_view, 3> kStandingOut = {"Seat", "Nightstand", "Nightstand2"};

constexpr float kDoorDrawnHeight = 2.7f;  // a person's door in this house's units
constexpr float kHerRadius = 0.4f, kHerHeight = 2.2f;

class HouseDressing : public ::testing::Test {
 protected:
  void SetUp() override {
    tw.loadScene("Scene");
    for (auto& o : tw.scene().objects()) {
      const std::string path = o->path();
      if (std::any_of(kDressing.begin(), kDressing.end(), [&](auto p) { return startsWith(path, p); }))
        dressing.push_back(o.get());
    }
    ASSERT_GT(dressing.size(), 100u) << "the house is dressed";
  }
  engine::Object* at(const std::string& path) {
    engine::Object* o = tw.scene().findPath(path);
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
  // Pieces with a drawn shape that rises off the floor (rugs and painted ceilings are flat).
  std::vector<engine::Object*> standing() const {
    std::vector<engine::Object*> out;
    for (auto* o : dressing)
      if (o->getComponent<engine::MeshRenderer>()) {
        Box b = drawnBounds(*o);
        if (b.hi.y - b.lo.y > 0.03f) out.push_back(o);
      }
    return out;
  }
  testing_support::TestWorld tw;
  std::vector<engine::Object*> dressing;
};

TEST_F(HouseDressing, IsDrawnOnlyButForThePiecesThatStandOutIntoARoom) {
  for (auto* o : dressing) {
    if (!o->getComponent<engine::Collider>()) continue;
    EXPECT_TRUE(std::find(kStandingOut.begin(), kStandingOut.end(), o->name()) != kStandingOut.end())
        << o->path() << " has a collider: it changes her map and the walking lines";
  }
}

TEST_F(HouseDressing, LeavesEveryDoorwayOpenToAPersonsHeight) {
  // A door instance's hinge is at one edge of its opening; the leaf lies along its local +x
  // (-x for the mirrored kinds, none of them in the house walls).
  std::vector<engine::Object*> doors;
  for (engine::Object* d : at("Doors")->children()) doors.push_back(d);
  ASSERT_GE(doors.size(), 10u);
  // The opening through the wall and the way up to it on both sides.
  const Box opening{{0.05f, 0.05f, -0.8f}, {1.35f, kDoorDrawnHeight, 0.8f}};
  for (auto* o : standing())
    for (auto* d : doors)
      EXPECT_FALSE(drawnBounds(*o, &d->transform()).overlaps(opening)) << o->path() << " stands in " << d->path();
}

TEST_F(HouseDressing, KeepsClearOfHerWaypointsAndTheItemPlaces) {
  struct Spot {
    std::string what;
    Box room;
  };
  std::vector<Spot> spots;
  for (int i = 1; i <= 16; ++i) {
    vec3 p = at("Waypoints/Nav" + std::to_string(i))->transform().position();
    spots.push_back({"Nav" + std::to_string(i),
                     {p - vec3(kHerRadius, 0, kHerRadius), p + vec3(kHerRadius, kHerHeight, kHerRadius)}});
  }
  for (const char* group : {"ItemLayouts", "Items", "RandomPlaces"})
    for (auto& o : tw.scene().objects())
      if (startsWith(o->path(), std::string(group) + "/") && o->getComponent<engine::Collider>()) {
        // Items lie lifted a little off the floor: their place starts just under their middle, so
        // what lies flat under them (a rug, the ground) is no obstacle.
        vec3 p = o->transform().position();
        spots.push_back({o->path(), {p - vec3(0.15f, 0.01f, 0.15f), p + vec3(0.15f)}});
      }
  ASSERT_GT(spots.size(), 40u);
  for (auto* o : standing())
    for (const Spot& s : spots) EXPECT_FALSE(drawnBounds(*o).overlaps(s.room)) << o->path() << " is on " << s.what;
}

struct Cabinet {
  const char* name;
  const char* body;
  const char* drawerPrefix;
  const char* leaf;
  int drawers;
  vec3 front;  // the way the cabinet faces
};

void PrintTo(const Cabinet& c, std::ostream* os) { *os << c.name; }

class ShutDrawers : public ::testing::TestWithParam<Cabinet> {};

TEST_P(ShutDrawers, SitFlushWithTheirCabinetsFront) {
  const Cabinet& c = GetParam();
  testing_support::TestWorld tw;
  tw.loadScene("Scene");
  engine::Object* body = tw.scene().findPath(c.body);
  ASSERT_NE(body, nullptr) << c.body;
  Box b = boundsOf(*body, vec3(0), vec3(1));
  const float bodyFront = glm::dot(c.front, c.front.x + c.front.z > 0 ? b.hi : b.lo);
  for (int i = 1; i <= c.drawers; ++i) {
    const std::string path = std::string(c.drawerPrefix) + std::to_string(i) + "/" + c.leaf;
    engine::Object* leaf = tw.scene().findPath(path);
    ASSERT_NE(leaf, nullptr) << path;
    auto* box = leaf->getComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr) << path;
    Box d = boundsOf(*leaf, box->center, box->size);
    const float proud = glm::dot(c.front, c.front.x + c.front.z > 0 ? d.hi : d.lo) - bodyFront;
    // A hair proud of the front, so the look ray meets the drawer and not the body behind it.
    EXPECT_GT(proud, 0.0f) << path << " is sunk into the cabinet";
    EXPECT_LE(proud, 0.02f) << path << " sticks out of the cabinet";
  }
}

INSTANTIATE_TEST_SUITE_P(Cabinets, ShutDrawers,
                         ::testing::Values(Cabinet{"Bureau",
                                                   "Furniture/BedroomFurniture/Bureau/BureauBody",
                                                   "Furniture/BedroomFurniture/Bureau/BureauDrawer",
                                                   "ByroLoda",
                                                   3,
                                                   {0, 0, -1}},
                                           Cabinet{"Bureau2",
                                                   "Furniture/BedroomFurniture/Bureau2/Bureau2Body",
                                                   "Furniture/BedroomFurniture/Bureau2/Bureau2Drawer",
                                                   "ByroLoda",
                                                   3,
                                                   {0, 0, -1}},
                                           Cabinet{"Counter",
                                                   "Furniture/KitchenFurniture/Counter/CounterBody",
                                                   "Furniture/KitchenFurniture/Counter/CounterDrawer",
                                                   "Loda",
                                                   4,
                                                   {0, 0, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
