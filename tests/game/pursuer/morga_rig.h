#pragma once
// A small level for the pursuer's decision step: a 40 m corridor along x with a navigation mesh
// (floor "Golv", tagged "golv"), the waypoints "Nav1" (x = -15) and "Nav2" (x = 15), the player
// with his "Main Camera", a bare game controller, and her: agent,
// clips, eye, door and ground probes, wired by the names a scene uses.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/core/math.h"
#include "engine/nav/nav_mesh_agent.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "tests/support/test_world.h"

namespace morga_testing {

struct RigOptions {
  int difficulty = 0;
  int nightmare = 0;
  engine::vec3 morgaAt{0, 0, 0};
  float morgaYaw = 90;  // facing +x, down the corridor
  engine::vec3 playerAt{-18, 0, 0};
};

class MorgaRig {
 public:
  static constexpr float kStep = 0.02f;

  explicit MorgaRig(RigOptions options = {});

  // Runs whole frames until `seconds` have passed.
  void run(double seconds) { tw.run(seconds); }
  // Runs frames until `done` holds or `limit` seconds have passed; the seconds it took, or -1.
  double runUntil(const std::function<bool()>& done, double limit);
  double now() { return tw.time().time; }

  engine::Object* object(const std::string& path);
  // A shut door across the corridor at x: a collider for the probe, a carving obstacle for her
  // path, a tag and the door clips (the door component that would move it is not here).
  engine::Object* door(float x, const std::string& tag);
  engine::Object* marker(const std::string& name, engine::vec3 at);
  engine::Object* point(const std::string& name, engine::vec3 at);
  engine::Animation& doorClips(engine::Object* d) { return *d->getComponent<engine::Animation>(); }

  void setTarget(const std::string& name);
  bool targetIs(const std::string& name) const { return ai->target && ai->target->name() == name; }
  bool targetIsWaypoint() const { return targetIs("Nav1") || targetIs("Nav2"); }
  float agentSpeed() const { return agent->speed; }
  bool moving() const { return agent->velocity() != engine::vec3(0.0f); }
  const std::string& lastClip() const { return clips->lastPlayed(); }

  testing_support::TestWorld tw;
  engine::Object* morga = nullptr;
  game::EnemyAIMorga* ai = nullptr;
  engine::NavMeshAgent* agent = nullptr;
  engine::Animation* clips = nullptr;
  engine::Object* player = nullptr;
};

}  // namespace morga_testing
