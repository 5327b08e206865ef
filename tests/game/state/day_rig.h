#pragma once
// A small house for the day-cycle tests: the game controller with the day components and every
// object they are given, the player, the bed rig, the pursuer, the titles and the sound holders.
// Nothing in it moves on its own; the tests drive the day components and look at the objects.
#include <array>
#include <map>
#include <string>

#include "engine/core/object.h"
#include "game/common/game_settings.h"
#include "tests/support/test_world.h"

namespace engine {
class Animation;
class Image;
class MeshRenderer;
}  // namespace engine

namespace game {
class CameraFollowExample;
class EnemyAIMorga;
class FPSControllerNEW;
class Footsteps;
class EnemyEye;
class PickUp;
class openDoors;
class backgroundSound;
class endDay;
class furnitureControlls;
class morgaRestart;
class playerCaught;
class playerCaughtUnderBed;
class playerDead;
class resetDay;
class startNewDay;
}  // namespace game

namespace day_test {

// The world's stored settings.
game::GameSettings settings(testing_support::TestWorld& tw);
// How many times a clip has been started in this world so far.
int timesStarted(testing_support::TestWorld& tw, const std::string& clip);

// With the scene's first-title speed at 0.5 the first morning takes 5 + 2 + 2 + 1 + 11 + 1 s.
constexpr float kFirstTitleSpeed = 0.5f;
constexpr double kOpeningSeconds = 22.0;

class DayRig {
 public:
  explicit DayRig(testing_support::TestWorld& tw);

  // The object made under that name (every name is made once).
  engine::Object* operator[](const std::string& name) const;
  engine::Image* image(const std::string& name) const;
  engine::Animation* clips(const std::string& name) const;

  testing_support::TestWorld& tw;
  engine::Object* controller = nullptr;
  game::startNewDay* days = nullptr;
  game::endDay* end = nullptr;
  game::resetDay* reset = nullptr;
  game::morgaRestart* restart = nullptr;
  game::playerDead* dead = nullptr;
  game::furnitureControlls* furniture = nullptr;
  game::playerCaught* caught = nullptr;
  game::playerCaughtUnderBed* underBed = nullptr;  // beds 1..3: UnderBed<n>/BedCam<n>, BedButton<n>
  game::FPSControllerNEW* movement = nullptr;
  game::Footsteps* footsteps = nullptr;
  game::CameraFollowExample* look = nullptr;
  game::EnemyAIMorga* morga = nullptr;
  game::EnemyEye* eye = nullptr;
  game::PickUp* pickUp = nullptr;          // on PickUpHolder, switched off
  game::openDoors* doorControl = nullptr;  // on DoorHolder, switched off
  engine::MeshRenderer* eyeColor = nullptr;
  game::backgroundSound* ambience = nullptr;       // SoundHolder2
  std::array<game::backgroundSound*, 3> sounds{};  // Sound1..Sound3

 private:
  engine::Object* make(const std::string& name, engine::Object* parent = nullptr, bool active = true);
  engine::Image* makeImage(const std::string& name, engine::Object* parent, float alpha, bool active = true);
  void buildPlayer();
  void buildPursuer();
  void buildScreen();
  void buildSounds();
  void buildCutscenes();
  void buildController();

  std::map<std::string, engine::Object*> objects_;
};

}  // namespace day_test
