#include "game/player/push_rigidbody.h"

#include "engine/core/fields.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"

namespace game {

void pushRigidbody::fields(engine::Fields& f) { LH_FIELD(f, pushPower); }

void pushRigidbody::onControllerHit(const engine::ControllerHit& hit) {
  engine::Rigidbody* body = hit.rigidbody;
  if (!body || body->isKinematic) return;
  // Standing on top of it is not a push.
  if (hit.moveDirection.y < -0.3f) return;
  body->setVelocity(engine::vec3(hit.moveDirection.x, 0.0f, hit.moveDirection.z) * pushPower);
}

void adForceToBody::start() {
  engine::Object* player = find("Player");
  auto* body = getComponent<engine::Rigidbody>();
  if (!player || !body) return;
  // Spread over one physics step: the farther from the player, the harder the shove.
  body->addForce((transform().position() - player->transform().position()) * kPushFactor, engine::ForceMode::Force);
}

}  // namespace game
