#pragma once
// A noisy spot the player can step on (a creaking board): it calls the pursuer and marks the spot.
#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/template.h"

namespace game {

class MorgaHear final : public engine::Component {
  COMPONENT_TYPE(MorgaHear)

 public:
  engine::Ref<engine::Object> Morga;
  engine::Template spawnObject;  // the marker template
  engine::SoundName PlayerLjud;

  void onTriggerEnter(engine::Collider& other) override;
  void fields(engine::Fields& f) override;
};

// On a marker template: the marker goes by itself 5 s after it was made.
class destroyTempNav final : public engine::Component {
  COMPONENT_TYPE(destroyTempNav)

 public:
  static constexpr float kLifetime = 5.0f;
  void awake() override;
};

}  // namespace game
