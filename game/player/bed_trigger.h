#pragma once
// Beside a hiding place: its hide button shows while the player stands here.
#include "engine/core/component.h"

namespace game {

class bedTrigger final : public engine::Component {
  COMPONENT_TYPE(bedTrigger)

 public:
  engine::Ref<engine::Object> button;

  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
  void fields(engine::Fields& f) override;
};

}  // namespace game
