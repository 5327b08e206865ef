#pragma once
// Particle emitters: steam, sparks, dust, the pepper spray. What the game needs of them is their
// state (playing, emitting) and, for sprays, which objects the particles reach: while an emitter
// with collisions emits, every physics step each collider its cone reaches counts as one
// collision, reported to the emitter's own components as onParticleCollision(object).
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace engine {

class ParticleSystem final : public Component {
  COMPONENT_TYPE(ParticleSystem)

 public:
  bool playOnAwake = true;      // starts when its object is switched on
  bool emissionEnabled = true;  // the emission module: off keeps the system playing but empty
  float rate = 30.0f;           // particles a second, for drawing
  float lifetime = 1.0f;
  Color color{1, 1, 1, 0.6f};
  float size = 0.05f;
  // Where the particles reach: a cone along the object's forward axis.
  float range = 3.0f;
  float coneAngle = 12.0f;  // half-angle, degrees
  bool collision = false;   // report what the particles touch
  int collisionMask = -1;   // layers the particles hit

  void fields(Fields& f) override;
  void onEnable() override;
  void onDisable() override { playing_ = false; }

  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  // Playing with emission on, on an active object: particles come out.
  bool isEmitting() const { return playing_ && emissionEnabled && isActiveAndEnabled(); }

 private:
  bool playing_ = false;
};

// Casts each emitting system's cone after the physics step and delivers the collisions.
class ParticleCollisions final : public System {
 public:
  // Rays per cone: the axis and a ring at the cone's edge.
  static constexpr int kRingRays = 8;
  void fixedStep(World& world, float dt) override;
};

void registerParticleComponents(ComponentRegistry& registry);

}  // namespace engine
