#pragma once
// The rats of the nightmare house: each runs to a random point of the navigation mesh near it,
// stands a while and runs on. Its bite volume hurts the player (a red screen and a noise) and
// sends the rat on at once; the rats capture nobody.
#include "engine/anim/animator.h"
#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/template.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/collider.h"

namespace game {

class ratController final : public engine::Component {
  COMPONENT_TYPE(ratController)

 public:
  static constexpr float kRunSpeed = 4.5f;
  static constexpr int kShortestWander = 10, kLongestWander = 29;  // whole seconds
  static constexpr float kStoppedTimer = 50;                       // above any wanderTimer: a stop picks the next point
  static constexpr int kDestinationDraws = 6;
  static constexpr float kGiveUpAfter = 1.0f;  // seconds standing with its pause over
  static constexpr float kShortestRun = 1.0f;  // metres; a nearer point is no run at all

  float wanderRadius = 8;
  float wanderTimer = 0;
  float waitingTimer = 2;
  engine::Ref<engine::Animator> ratAnim;
  engine::Ref<engine::NavMeshAgent> agent;
  float timer = 0;
  float Waittimer = 0;
  bool wait = false;
  bool ratS = false;
  bool ratR = false;
  engine::SoundName ratNoise;
  engine::Ref<engine::Collider> boxCol;

  void ratStopped();
  void ratRunning();
  void getShoot();
  // A random point inside the sphere, moved to the nearest point of the mesh within `dist`; with
  // none that near, `origin` itself (the rat stays and tries again at its next destination).
  engine::vec3 RandomNavSphere(engine::vec3 origin, float dist, int layermask);

  void start() override;
  void onEnable() override;
  void update() override;
  void fields(engine::Fields& f) override;

 private:
  void drawWanderTimer();
  void chooseDestination();
  float standingStill_ = 0;
};

// The bite volume that moves with a rat.
class ratBite final : public engine::Component {
  COMPONENT_TYPE(ratBite)

 public:
  engine::Ref<engine::Object> playerAnim;  // its animation plays the player's hurt clip
  engine::Template noiseobject;
  engine::Ref<engine::Object> noiseDropPoint;
  engine::Ref<engine::Object> gameController;  // carries playerInBeartrap
  engine::Ref<engine::Object> ratController;   // the rat
  engine::SoundName ratNoise, ratNoise2;

  void onTriggerEnter(engine::Collider& other) override;
  void fields(engine::Fields& f) override;

 private:
  void squeak(const engine::SoundName& clip);
};

}  // namespace game
