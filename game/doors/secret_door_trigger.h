#pragma once
#include "engine/core/component.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

// On the trigger behind the secret door: walking into it opens the door the whole way.
class openSecretDoorTrigger final : public engine::Component {
  COMPONENT_TYPE(openSecretDoorTrigger)

 public:
  engine::Ref<engine::Object> door;         // carries the secret door's clips
  engine::Ref<engine::Object> doorljud;     // a sound object, shown to play
  engine::Ref<engine::Object> doorTrigger;  // removed once used

  void onTriggerEnter(engine::Collider& other) override;
  void fields(engine::Fields& f) override;
};

}  // namespace game
