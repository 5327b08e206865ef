#include "engine/anim/clip_player_component.h"

#include <algorithm>

#include "engine/anim/animation_system.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

void ClipPlayerComponent::awake() {
  if (auto* system = world().system<AnimationSystem>()) system->add(*this);
}

void ClipPlayerComponent::play(std::string_view name) {
  if (!player_.has(name)) return;
  player_.play(name);
  lastPlayed_ = name;
}

void ClipPlayerComponent::crossFade(std::string_view name, float fadeLength) {
  if (!player_.has(name)) return;
  player_.crossFade(name, fadeLength);
  lastPlayed_ = name;
}

void ClipPlayerComponent::tick(float dt) {
  fired_.clear();
  player_.advance(dt, fired_);
  player_.apply(object());
  // Events run after the pose is written; a handler may play, stop or switch things off, so
  // work from a copy and stop once this component no longer gets calls.
  auto fired = std::move(fired_);
  fired_.clear();
  for (auto& e : fired) {
    if (!isActiveAndEnabled()) break;
    if (object().sendMessage(e.method)) continue;
    if (std::find(unheard_.begin(), unheard_.end(), e.method) != unheard_.end()) continue;
    unheard_.push_back(e.method);
    log::warning("clip '", e.clip, "' on '", object().path(), "' calls '", e.method,
                 "', which nothing on the object has");
  }
}

}  // namespace engine
