#include "bench/support/two_floor_level.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"

namespace bench {

using engine::vec3;

namespace {

struct Builder {
  engine::Scene& scene;
  engine::Object* root;
  int count = 0;

  void box(const char* name, vec3 centre, vec3 size) {
    engine::Object* o = scene.createObject(name, root);
    o->transform().setLocalPosition(centre);
    o->addComponent<engine::BoxCollider>()->size = size;
    ++count;
  }
};

}  // namespace

TwoFloorLevel buildTwoFloorLevel(engine::Scene& scene) {
  TwoFloorLevel level;
  Builder b{scene, scene.createObject("Level")};
  const float W = TwoFloorLevel::kWidth, D = TwoFloorLevel::kDepth, H = TwoFloorLevel::kStorey;
  const float t = 0.2f;  // wall and slab thickness

  // Ground slab, and the upper slab with a stairwell opening at x in [-2, 2], z in [-3, 3].
  b.box("Ground", {0, -t / 2, 0}, {W, t, D});
  b.box("UpperWest", {-(W / 2 + 2) / 2 - 0.0f, H - t / 2, 0}, {W / 2 - 2, t, D});
  b.box("UpperEast", {(W / 2 + 2) / 2, H - t / 2, 0}, {W / 2 - 2, t, D});
  b.box("UpperNorth", {0, H - t / 2, (D / 2 + 3) / 2}, {4, t, D / 2 - 3});
  b.box("UpperSouth", {0, H - t / 2, -(D / 2 + 3) / 2}, {4, t, D / 2 - 3});

  // A straight staircase in the opening: 12 steps of 0.25 m rising along +z.
  for (int i = 0; i < 12; ++i) {
    float rise = 0.25f * float(i + 1);
    b.box("Step", {0, rise / 2, -3 + 0.5f * float(i) + 0.25f}, {2.0f, rise, 0.5f});
  }

  // Outer walls on both floors.
  for (int floor = 0; floor < 2; ++floor) {
    float y = H * float(floor) + H / 2;
    b.box("WallN", {0, y, D / 2}, {W, H, t});
    b.box("WallS", {0, y, -D / 2}, {W, H, t});
    b.box("WallE", {W / 2, y, 0}, {t, H, D});
    b.box("WallW", {-W / 2, y, 0}, {t, H, D});
  }

  // Inner walls every 8 m along x with a 1.2 m door gap, split in two segments; and one wall
  // along x at z = 5 with gaps.
  for (int floor = 0; floor < 2; ++floor) {
    float y = H * float(floor) + H / 2;
    for (float x : {-12.0f, -4.0f, 4.0f, 12.0f}) {
      float gapZ = floor == 0 ? -8.0f : 8.0f;
      float southLen = gapZ - 0.6f + D / 2, northLen = D / 2 - (gapZ + 0.6f);
      b.box("Inner", {x, y, -D / 2 + southLen / 2}, {t, H, southLen});
      b.box("Inner", {x, y, D / 2 - northLen / 2}, {t, H, northLen});
    }
  }

  // Furniture blocks on both floors until the level holds about 200 colliders; kept clear of the
  // walls, doorways, the stairwell and the start and far corners.
  engine::Random rng(7);
  while (b.count < 200) {
    int floor = b.count % 2;
    vec3 size{rng.range(0.4f, 1.2f), rng.range(0.4f, 1.0f), rng.range(0.4f, 1.2f)};
    vec3 c{rng.range(-18.5f, 18.5f), H * float(floor) + size.y / 2, rng.range(-13.5f, 13.5f)};
    bool nearWall = false;
    for (float x : {-12.0f, -4.0f, 4.0f, 12.0f})
      if (std::abs(c.x - x) < size.x / 2 + 1.0f) nearWall = true;
    bool nearStairs = std::abs(c.x) < 4.0f && std::abs(c.z) < 6.0f;
    bool nearCorners = (std::abs(c.x) > 14.0f && std::abs(c.z) > 9.0f);
    if (nearWall || nearStairs || nearCorners) continue;
    b.box("Furniture", c, size);
  }

  level.colliderCount = b.count;
  return level;
}

}  // namespace bench
