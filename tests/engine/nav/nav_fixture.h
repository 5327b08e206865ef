#pragma once
// Small navigation worlds built in code: a world with only the navigation system, boxes for
// the level, and helpers to bake and to run physics steps.
#include <cmath>
#include <string>

#include "engine/core/world.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/nav/navigation_system.h"
#include "engine/physics/collider.h"

namespace nav_testing {

using engine::vec3;

class NavWorld {
 public:
  static constexpr float kFrame = 1.0f / 50.0f;  // one physics step a frame

  explicit NavWorld(std::uint64_t seed = 1) : world(seed), nav(world.addSystem<engine::NavigationSystem>()) {}

  engine::Object* box(const std::string& name, vec3 centre, vec3 size, engine::Object* parent = nullptr) {
    engine::Object* o = world.scene().createObject(name, parent);
    o->transform().setPosition(centre);
    o->addComponent<engine::BoxCollider>()->size = size;
    return o;
  }
  // A slab whose top is at `top`.
  engine::Object* floor(vec3 centreOnTop, vec3 size) {
    return box("Floor", centreOnTop - vec3(0, 0.1f, 0), {size.x, 0.2f, size.z});
  }
  engine::NavMeshAgent* agent(vec3 at, const std::string& name = "Agent") {
    engine::Object* o = world.scene().createObject(name);
    o->transform().setPosition(at);
    auto* a = o->addComponent<engine::NavMeshAgent>();
    a->acceleration = 0;  // full speed at once unless a test says otherwise
    return a;
  }
  engine::NavMeshObstacle* obstacle(vec3 centre, vec3 size, bool carving) {
    engine::Object* o = world.scene().createObject("Obstacle");
    o->transform().setPosition(centre);
    auto* ob = o->addComponent<engine::NavMeshObstacle>();
    ob->size = size;
    ob->carving = carving;
    return ob;
  }
  bool bake() { return nav->rebuild(world.scene()); }
  void steps(int count) { world.runFrames(count, kFrame); }
  void seconds(float s) { steps(int(std::lround(s / kFrame))); }

  engine::World world;
  engine::NavigationSystem* nav;
};

// Two 10 x 10 m rooms side by side (x < 0 and x > 0) joined by a 1.6 m doorway in the wall at
// x = 0, centred on z = 0.
struct TwoRooms {
  static constexpr float kDoorWidth = 1.6f;
  vec3 west{-6, 0, 0};
  vec3 east{6, 0, 0};
  vec3 doorway{0, 0, 0};

  explicit TwoRooms(NavWorld& w) {
    w.floor({0, 0, 0}, {20, 0, 10});
    const float segment = (10 - kDoorWidth) / 2;
    w.box("WallSouth", {0, 1.5f, -5 + segment / 2}, {0.2f, 3, segment});
    w.box("WallNorth", {0, 1.5f, 5 - segment / 2}, {0.2f, 3, segment});
  }
};

inline float flatDistance(vec3 a, vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace nav_testing
