#include "game/pursuer/rat_controller.h"

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/fields.h"
#include "engine/nav/navigation_system.h"
#include "game/common/scene_access.h"

namespace game {

void ratController::drawWanderTimer() { wanderTimer = float(world().random().range(kShortestWander, kLongestWander)); }

void ratController::start() {
  ratAnim->play("Idle");
  agent->speed = kRunSpeed;
  drawWanderTimer();
  ratS = ratR = false;
}

void ratController::onEnable() {
  agent = engine::Ref<engine::NavMeshAgent>(object().getComponent<engine::NavMeshAgent>());
  // A rat switched on again picks a destination at once.
  timer = wanderTimer;
}

engine::vec3 ratController::RandomNavSphere(engine::vec3 origin, float dist, int layermask) {
  const engine::vec3 point = origin + world().random().insideUnitSphere() * dist;
  auto* navigation = world().system<engine::NavigationSystem>();
  if (!navigation) throw engine::MissingReference("no navigation in this world");
  const engine::NavSample hit = navigation->samplePosition(point, dist, layermask);
  return hit.found ? hit.position : origin;
}

void ratController::chooseDestination() {
  // A point it cannot run to (a table top, the far side of a shut door) would leave it standing
  // until the next draw, up to half a minute: a few draws find one it can reach.
  const engine::vec3 from = transform().position();
  for (int draw = 0; draw < kDestinationDraws; ++draw) {
    const engine::vec3 to = RandomNavSphere(from, wanderRadius, engine::kAllAreas);
    if (agent->setDestination(to) && agent->pathStatus() == engine::NavPathStatus::Complete &&
        glm::distance(to, from) >= kShortestRun)
      return;
  }
}

void ratController::update() {
  const float dt = time().deltaTime;
  if (!wait) {
    timer += dt;
  } else {
    Waittimer += dt;
    agent->speed = 0;
    if (Waittimer >= waitingTimer) {
      wait = false;
      Waittimer = 0;
      agent->speed = kRunSpeed;
    }
  }
  if (timer >= wanderTimer) {
    chooseDestination();
    timer = 0;
    wait = true;
    drawWanderTimer();
  }
  const bool moving = agent->velocity() != engine::vec3(0.0f);
  // Paused out and still not moving: its way is shut (a closed door stands across the path), so
  // it picks another point rather than stand until the next draw.
  standingStill_ = !wait && !moving ? standingStill_ + dt : 0;
  if (standingStill_ >= kGiveUpAfter) {
    standingStill_ = 0;
    timer = wanderTimer;
  }
  if (moving && !ratR) {
    ratS = false;
    ratR = true;
    ratRunning();
  } else if (!moving && !ratS) {
    ratS = true;
    ratR = false;
    ratStopped();
  }
}

void ratController::ratRunning() {
  agent->speed = kRunSpeed;
  ratAnim->play("Run");
  boxCol->setEnabled(false);
}

void ratController::ratStopped() {
  agent->speed = 0;
  ratAnim->play("Idle");
  timer = kStoppedTimer;
  boxCol->setEnabled(true);
}

void ratController::getShoot() {
  componentOn<engine::AudioSource>(engine::Ref<engine::Object>(&object())).playOneShot(ratNoise);
}

void ratController::fields(engine::Fields& f) {
  LH_FIELD(f, wanderRadius);
  LH_FIELD(f, wanderTimer);
  LH_FIELD(f, waitingTimer);
  LH_FIELD(f, ratAnim);
  LH_FOUND_AT_START(f, agent);
  LH_FIELD(f, timer);
  LH_FIELD(f, Waittimer);
  LH_FIELD(f, wait);
  LH_FIELD(f, ratS);
  LH_FIELD(f, ratR);
  LH_FIELD(f, ratNoise);
  LH_FIELD(f, boxCol);
  LH_METHOD(f, ratStopped);
  LH_METHOD(f, ratRunning);
  LH_METHOD(f, getShoot);
}

void ratBite::squeak(const engine::SoundName& clip) {
  componentOn<engine::AudioSource>(engine::Ref<engine::Object>(&object())).playOneShot(clip);
}

void ratBite::onTriggerEnter(engine::Collider& other) {
  const engine::Object& who = other.object();
  if (who.compareTag("Player")) {
    componentOn<engine::Animation>(playerAnim).play("playerHurt");
    // The red screen belongs to the hurt screens on the game controller.
    gameController->sendMessage("playerStuck");
    instantiate(noiseobject, noiseDropPoint->transform().position(), noiseDropPoint->transform().rotation());
    componentOn<game::ratController>(ratController).Waittimer = 100;  // a pause ends: the rat runs on
    squeak(ratNoise);
  } else if (who.compareTag("arrow") || who.compareTag("morga")) {
    componentOn<game::ratController>(ratController).Waittimer = 100;
    squeak(ratNoise2);
  }
}

void ratBite::fields(engine::Fields& f) {
  LH_FIELD(f, playerAnim);
  LH_FIELD(f, noiseobject);
  LH_FIELD(f, noiseDropPoint);
  LH_FIELD(f, gameController);
  LH_FIELD(f, ratController);
  LH_FIELD(f, ratNoise);
  LH_FIELD(f, ratNoise2);
}

}  // namespace game
