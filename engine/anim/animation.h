#pragma once
// The legacy clip component: clips by name, a default clip that starts whenever the component
// becomes live (object switched on, component enabled) when playAutomatically is set.
#include <string>

#include "engine/anim/clip_player_component.h"

namespace engine {

class Animation final : public ClipPlayerComponent {
  COMPONENT_TYPE(Animation)
 public:
  std::string clip;  // the default clip
  bool playAutomatically = true;

  void fields(Fields& f) override;
  void onEnable() override;

  using ClipPlayerComponent::play;
  // The default clip.
  void play() { play(clip); }
};

}  // namespace engine
