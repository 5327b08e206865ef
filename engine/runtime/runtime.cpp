#include "engine/runtime/runtime.h"

#include <cstdlib>

#include "engine/anim/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/input/input_components.h"
#include "engine/input/input_system.h"
#include "engine/io/content.h"
#include "engine/nav/navigation_system.h"
#include "engine/nav/register_nav.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics_world.h"
#include "engine/render/render_components.h"
#include "engine/render/render_system.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_system.h"

#ifndef LH_CONTENT_DIR
#define LH_CONTENT_DIR "content"
#endif

namespace engine {

std::filesystem::path defaultContentDir() {
  if (const char* env = std::getenv("LH_CONTENT_DIR"); env && *env) return env;
  return LH_CONTENT_DIR;
}

void registerEngineComponents() {
  ComponentRegistry& r = componentRegistry();
  registerCoreComponents(r);
  registerRenderComponents(r);
  registerAnimComponents(r);
  registerNavComponents(r);
  registerPhysicsComponents(r);
  registerAudioComponents(r);
  registerInputComponents(r);
  registerUiComponents(r);
  registerParticleComponents(r);
  // Each subsystem adds its own registration call here.
}

void installEngine(World& world, const EngineOptions& options) {
  registerEngineComponents();
  world.random().reseed(options.seed);
  world.setSettings(options.settings);
  // Systems, in the order the world drives them each frame. Each subsystem adds its line here.
  world.addSystem<InputSystem>();
  world.addSystem<UiSystem>();  // right after input: clicks land before anything updates
  world.addSystem<AnimationSystem>();
  world.addSystem<NavigationSystem>();  // ahead of physics: agents move before trigger checks
  world.addSystem<PhysicsWorld>();
  world.addSystem<ParticleCollisions>();  // after physics: sprays see where things are now
  world.addSystem<AudioSystem>(
      world, AudioOptions{options.contentDir.empty() ? defaultContentDir() : options.contentDir, options.headless});
  world.addSystem<RenderSystem>();

  installContent(world, options.contentDir.empty() ? defaultContentDir() : options.contentDir);
}

}  // namespace engine
