/*
 * Fades a figure in and out on a fixed timetable and then destroys it. The sequence started in
 * start() only flips flags and waits; update() reads those flags each frame and moves the alpha of
 * the two materials. A separate trigger can hide the figure when the player walks in.
 */
#include "game/pursuer/vesslin_appear.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/common/scene_access.h"

namespace game {

void vesslinAppear::start() { startSequence(appear()); }

engine::Sequence vesslinAppear::appear() {
  VesslinAppear = true;
  co_await engine::wait(5);
  fadeUpDown = true;
  co_await engine::wait(4);
  fadeUpDown = false;
  co_await engine::wait(5);
  fadeUpDown = true;
  co_await engine::wait(3);
  auto& particles = componentOn<engine::ParticleSystem>(particleSys);
  // Stopped 4 s before the object is destroyed, while the last fade-out is still running.
  particles.emissionEnabled = false;
  particles.stop();
  co_await engine::wait(4);
  destroy(&object());
}

void vesslinAppear::update() {
  if (!VesslinAppear) return;
  // With a fadeSpeed of 50 the alpha moves 0.5 per second, so a full fade takes 2 s; a frame of
  // 0.02 s moves it by 0.01.
  const float step = 0.01f * fadeSpeed * time().deltaTime * (fadeUpDown ? -1.0f : 1.0f);
  for (auto* fading : {&vesslinTexture, &vesslinHairTexture}) {
    engine::Material& m = componentOn<engine::MeshRenderer>(*fading).material();
    // Kept within 0..1 so that a fade-out after a long fade-in shows at once.
    m.color.a = std::clamp(m.color.a + step, 0.0f, 1.0f);
  }
}

void vesslinAppear::fields(engine::Fields& f) {
  LH_FIELD(f, VesslinAppear);
  LH_FIELD(f, fadeUpDown);
  LH_FIELD(f, fadeSpeed);
  LH_FIELD(f, vesslinTexture);
  LH_FIELD(f, vesslinHairTexture);
  LH_FIELD(f, particleSys);
}

void deactivateVesslin::onTriggerEnter(engine::Collider& other) {
  if (!other.object().compareTag("Player")) return;
  setActive(vesslin, false);
  // The trigger removes itself, so it works once.
  destroy(&object());
}

void deactivateVesslin::fields(engine::Fields& f) { LH_FIELD(f, vesslin); }

}  // namespace game
