/*
 * Swaps two lists of objects in one call; hiding comes first, so an object in both lists ends up
 * shown.
 */
#include "game/doors/open_or_close.h"

#include "engine/core/fields.h"
#include "game/common/scene_access.h"

namespace game {

void OpenorClose::OpenOrClose() {
  for (const auto& o : CloseObjs) setActive(o, false);
  for (const auto& o : OpenObjs) setActive(o, true);
}

void OpenorClose::fields(engine::Fields& f) {
  LH_FIELD(f, CloseObjs);
  LH_FIELD(f, OpenObjs);
  LH_METHOD(f, OpenOrClose);
}

}  // namespace game
