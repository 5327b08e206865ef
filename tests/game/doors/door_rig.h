#pragma once
// Small stages for the doors: one member of the door family on a leaf with its clips, colliders,
// obstacle and sound source; and the door control with a ray from the origin along +z and the
// objects its rows reach, each on an object of its field's name.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "tests/support/test_world.h"

namespace engine {
class Animation;
class BoxCollider;
class NavMeshObstacle;
}  // namespace engine

namespace game {
struct DoorMember;
class EnemyAIMorga;
class OpenCloseDoor;
class PickUp;
class openDoors;
}  // namespace game

namespace door_rig {

// Stands in for the player's crawl button, which carries the crouch flag under this name.
class playerCrawl final : public engine::Component {
  COMPONENT_TYPE(playerCrawl)
 public:
  bool PlayerHukarSig = false;
  void fields(engine::Fields& f) override { LH_FIELD(f, PlayerHukarSig); }
};

// The sound each field of a member plays: its field name, so tests can tell them apart.
std::string soundOf(const char* field);

// Clips started on the sound backend since the world began.
std::vector<std::string> soundsStarted(testing_support::TestWorld& tw);
int count(const std::vector<std::string>& sounds, const std::string& clip);

// A clip that does nothing for `length` seconds (the tests read what is playing, not the pose).
void addClip(engine::Animation& animation, const std::string& name, float length);

// Builds the member's leaf "Door" with everything its row needs. `beforeStart` runs before the
// first frame (to set the difficulty or the tag).
struct DoorRig {
  explicit DoorRig(const game::DoorMember& member, const std::string& tag = "");

  testing_support::TestWorld tw;
  const game::DoorMember& member;
  engine::Object* leaf = nullptr;
  engine::Animation* clips = nullptr;
  engine::BoxCollider* solid = nullptr;
  engine::NavMeshObstacle* obstacle = nullptr;
  game::OpenCloseDoor* door = nullptr;

  // Plays `clip` on the leaf, as a caller of the door would.
  void play(const char* clip);
};

struct ControlRig {
  ControlRig();

  testing_support::TestWorld tw;
  game::openDoors* control = nullptr;
  game::PickUp* hand = nullptr;         // switched off: only its have flags are read
  game::EnemyAIMorga* morga = nullptr;  // switched off: only her flags are read
  engine::Object* button = nullptr;
  playerCrawl* crawl = nullptr;  // on the crouch button

  // A box tagged `tag` whose near face is `distance` ahead of the ray, with an Animation that
  // carries `clips`.
  engine::Object* ahead(const std::string& name, const std::string& tag, const std::vector<std::string>& clips = {},
                        float distance = 2);
  engine::Object* object(const std::string& path);
  void press();
};

}  // namespace door_rig
