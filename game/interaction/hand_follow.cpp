/*
 * Makes one object trail another at a fixed offset, and moves the materials of an object and its
 * children to kHandQueue.
 */
#include "game/interaction/hand_follow.h"

#include <vector>

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"

namespace game {

// Taken once in world space, so the offset does not turn with the target.
void handObjectMoves::start() { vectOffset = transform().position() - goFollow->transform().position(); }

void handObjectMoves::update() {
  const engine::Transform& target = goFollow->transform();
  transform().setPosition(target.position() + vectOffset);
  // Covers a share of the remaining turn each frame: speed 5 at 0.02 seconds gives a tenth, so
  // rotation lags while position does not.
  transform().setRotation(glm::slerp(transform().rotation(), target.rotation(), speed * time().deltaTime));
}

void handObjectMoves::fields(engine::Fields& f) {
  LH_FIELD(f, vectOffset);
  LH_FIELD(f, goFollow);
  LH_FIELD(f, speed);
}

void InvinsibleObj::start() {
  std::vector<engine::MeshRenderer*> renderers;
  object().getComponentsInChildren(renderers);
  for (engine::MeshRenderer* r : renderers)
    for (engine::Material& m : r->materials) m.renderQueue = kHandQueue;
}

}  // namespace game
