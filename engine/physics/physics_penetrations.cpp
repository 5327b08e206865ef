// Solid colliders of rigid bodies that sink into other solid colliders: resting like that, a
// body is pushed out every step and never sleeps, so content is checked for it.
#include <algorithm>

#include "engine/physics/physics_impl.h"

namespace engine {

using detail::BodyState;
using detail::ColliderState;

namespace {

struct Sinks final : btCollisionWorld::ContactResultCallback {
  Sinks(const PhysicsWorld::Impl& impl, const BodyState& body, float minDepth)
      : impl(impl), body(body), minDepth(minDepth) {}
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper* w1, int, int) override {
    // Bullet's distance is negative in overlap, so -0.03 becomes a depth of 0.03.
    const float depth = -cp.getDistance();
    if (depth < minDepth) return 0;
    // Bullet may pass the body as either side of the contact, so the sides are sorted out before
    // the colliders are read.
    const bool ownFirst = w0->getCollisionObject() == body.body.get();
    ColliderState* own = impl.resolveWrapper(ownFirst ? w0 : w1);
    ColliderState* other = impl.resolveWrapper(ownFirst ? w1 : w0);
    if (!own || !other || other->trigger() || (other->body == &body)) return 0;
    auto same = [&](const Penetration& p) { return p.body == own->collider && p.other == other->collider; };
    if (auto it = std::find_if(found.begin(), found.end(), same); it != found.end())
      it->depth = std::max(it->depth, depth);
    else
      found.push_back({own->collider, other->collider, depth});
    return 0;
  }
  const PhysicsWorld::Impl& impl;
  const BodyState& body;
  float minDepth;
  std::vector<Penetration> found;
};

}  // namespace

std::vector<Penetration> PhysicsWorld::penetrations(float minDepth) {
  impl_->syncIfStale();
  std::vector<Penetration> out;
  for (auto& p : impl_->bodies) {
    const BodyState& b = *p;
    // Contacts do not push a kinematic body, and one without solids has only its placeholder
    // sphere, which stands for no collider.
    if (!b.inWorld || !b.dynamic() || b.solids.empty()) continue;
    Sinks sinks(*impl_, b, minDepth);
    impl_->world.contactTest(b.body.get(), sinks);
    // Two dynamic bodies sunk into each other can be listed twice, once from each one's test.
    out.insert(out.end(), sinks.found.begin(), sinks.found.end());
  }
  return out;
}

}  // namespace engine
