/*
 * Works out once a frame whether the pursuer sees the player and leaves the answer in her
 * seePlayer. The squared range is set from posture and difficulty, then the line is cast, and only
 * a line that meets the player goes on to the range and view tests. The mask and camera that
 * update uses are prepared in awake and start.
 */
#include "game/pursuer/enemy_eye.h"

#include "engine/core/fields.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "game/common/game_settings.h"
#include "game/common/scene_access.h"
#include "game/pursuer/enemy_ai_morga.h"

namespace game {

namespace {
// Rows: crouching and hiding, one of the two, neither. Columns: hard or extreme, normal, the
// rest (easy, practice).
constexpr float kSeeRange[3][3] = {
    {400, 300, 100},
    {600, 500, 150},
    {800, 700, 200},
};

int columnFor(int difficulty) {
  if (difficulty == kHard || difficulty == kExtreme) return 0;
  if (difficulty == kNormal) return 1;
  return 2;
}

// The crouch flag belongs to the player's crawl button, a layer above this one: read by name.
constexpr const char* kCrawlType = "playerCrawl";
constexpr const char* kCrawlFlag = "PlayerHukarSig";

// The z test is needed because a point behind the camera can still project between 0 and 1.
bool inView(engine::vec3 vp) { return vp.x > 0 && vp.x < 1 && vp.y > 0 && vp.y < 1 && vp.z > 0; }
}  // namespace

// Crouching in the open on normal picks row 1, column 1: 500 squared, about 22.4 units.
float EnemyEye::rangeFor(bool crouching, bool hiding, int difficulty) {
  const int row = crouching && hiding ? 0 : (crouching || hiding ? 1 : 2);
  return kSeeRange[row][columnFor(difficulty)];
}

// Bit 10 alone becomes every bit except 10; a second inversion would undo this.
void EnemyEye::awake() { layerMask = ~layerMask; }

void EnemyEye::start() {
  cam_ = engine::Ref<engine::Camera>(getComponent<engine::Camera>());
  if (!cam_) throw engine::MissingReference("EnemyEye needs a Camera on " + name());
}

bool EnemyEye::playerCrouching() const { return readFlag(*playerCrouch, kCrawlType, kCrawlFlag); }

void EnemyEye::update() {
  auto& pursuer = componentOn<EnemyAIMorga>(morga);
  const engine::vec3 from = myTransform->transform().position();
  const engine::vec3 to = target->transform().position();
  const engine::vec3 vp = cam_->worldToViewportPoint(to);
  const engine::vec3 d = to - from;
  const float distanceSquared = glm::dot(d, d);
  seeRange = rangeFor(playerCrouching(), pursuer.playerHiding, settingsOf(world()).diffData());

  auto hit = engine::physics(world()).linecast(from, to, layerMask);
  if (!hit) return;
  // This comes before the range test, so a blocked line clears the flag at any distance.
  if (hit->object->name() != target->name()) {
    pursuer.seePlayer = false;
    return;
  }
  if (distanceSquared >= seeRange) return;
  if (inView(vp)) {
    // In prison or in the hole he is not newly seen, but a flag already raised stays up.
    if (!pursuer.playerInPrison && !pursuer.playerInHole) pursuer.seePlayer = true;
  } else {
    pursuer.seePlayer = false;
  }
}

void EnemyEye::fields(engine::Fields& f) {
  LH_FIELD(f, layerMask);
  LH_FIELD(f, seeRange);
  LH_FIELD(f, myTransform);
  LH_FIELD(f, target);
  LH_FIELD(f, morga);
  LH_FIELD(f, playerCrouch);
}

}  // namespace game
