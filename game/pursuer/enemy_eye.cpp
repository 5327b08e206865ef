#include "game/pursuer/enemy_eye.h"

#include "engine/core/fields.h"

namespace game {

void EnemyEye::fields(engine::Fields& f) {
  LH_FIELD(f, layerMask);
  LH_FIELD(f, seeRange);
  LH_FIELD(f, myTransform);
  LH_FIELD(f, target);
  LH_FIELD(f, morga);
  LH_FIELD(f, playerCrouch);
}

}  // namespace game
