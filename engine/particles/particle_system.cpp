/*
 * Holds the play state of emitters and works out what their spray touches. Each physics step,
 * ParticleCollisions casts a few rays per emitting system in place of simulating particles, merges
 * the hits into one entry per object, and only then calls the handlers, so casting is finished
 * before a handler can change the scene for that emitter.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace engine {

// playing_ is left out because it is run state, set by play(), stop() and switching the component
// on or off.
void ParticleSystem::fields(Fields& f) {
  f("playOnAwake", playOnAwake);
  f("emissionEnabled", emissionEnabled);
  f("rate", rate);
  f("lifetime", lifetime);
  f("color", color);
  f("size", size);
  f("range", range);
  f("coneAngle", coneAngle);
  f("collision", collision);
  f("collisionMask", collisionMask);
  f.method("Play", [this] { play(); });
  f.method("Stop", [this] { stop(); });
}

void ParticleSystem::onEnable() {
  if (playOnAwake) play();
}

namespace {

// The axis, then a ring of directions at the cone's edge.
std::vector<vec3> coneDirections(const Transform& t, float halfAngleDegrees) {
  std::vector<vec3> dirs{t.forward()};
  // The clamp keeps the ring in front of the emitter; an angle of 0 or less leaves just the axis
  // ray.
  const float a = glm::radians(std::clamp(halfAngleDegrees, 0.0f, 89.0f));
  if (a <= 0) return dirs;
  const vec3 f = t.forward(), r = t.right(), u = t.up();
  for (int i = 0; i < ParticleCollisions::kRingRays; ++i) {
    float around = glm::two_pi<float>() * float(i) / float(ParticleCollisions::kRingRays);
    // Ray 2 of 8 is a quarter turn round, so `side` is straight up; at 12 degrees the ray is about
    // 0.98 forward and 0.21 up.
    vec3 side = r * std::cos(around) + u * std::sin(around);
    dirs.push_back(glm::normalize(f * std::cos(a) + side * std::sin(a)));
  }
  return dirs;
}

}  // namespace

void ParticleCollisions::fixedStep(World& world, float) {
  PhysicsWorld* physics = PhysicsWorld::of(world);
  if (!physics) return;
  ProfileScope phase(world.profiler(), FramePhase::Particles);
  for (ParticleSystem* p : world.scene().findComponents<ParticleSystem>()) {
    if (!p->collision || !p->isEmitting() || p->range <= 0) continue;
    const Transform& t = p->transform();
    // Each object the cone reaches counts once per step, nearest first, ties by creation order.
    std::vector<std::pair<float, Object*>> reached;
    for (vec3 d : coneDirections(t, p->coneAngle)) {
      auto hit = physics->raycast(t.position(), d, p->range, p->collisionMask);
      if (!hit || !hit->object) continue;
      auto same = [&](const auto& e) { return e.second == hit->object; };
      auto it = std::find_if(reached.begin(), reached.end(), same);
      if (it == reached.end())
        reached.emplace_back(hit->distance, hit->object);
      else
        it->first = std::min(it->first, hit->distance);
    }
    // The id settles equal distances, which keeps the handler order repeatable.
    std::sort(reached.begin(), reached.end(), [](const auto& a, const auto& b) {
      return a.first != b.first ? a.first < b.first : a.second->id() < b.second->id();
    });
    // Handlers run between uses of these objects, so they are held as Refs and tested again before
    // each use.
    std::vector<Ref<Object>> targets;
    for (auto& [dist, o] : reached) targets.emplace_back(o);
    Ref<ParticleSystem> self(p);
    for (auto& target : targets) {
      if (!self || !self->isEmitting()) break;  // a handler may switch the spray off
      if (!target) continue;
      Object* other = target.get();
      auto comps = self->object().components();
      // Tested just before each call, since an earlier handler may have disabled the component.
      for (auto& c : comps)
        if (c->isActiveAndEnabled())
          world.guard(c.get(), "onParticleCollision", [&] { c->onParticleCollision(*other); });
    }
  }
}

void registerParticleComponents(ComponentRegistry& registry) { registry.add<ParticleSystem>(); }

}  // namespace engine
