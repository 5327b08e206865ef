#include "game/pursuer/enemy_eye.h"

#include "engine/core/fields.h"

namespace game {

void EnemyEye::fields(engine::Fields& f) {
  f("layerMask", layerMask);
  f("seeRange", seeRange);
  f("myTransform", myTransform);
  f("target", target);
  f("morga", morga);
  f("playerCrouch", playerCrouch);
}

}  // namespace game
