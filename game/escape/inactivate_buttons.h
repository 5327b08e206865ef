#pragma once
// A volume where the car's drive buttons must not show: they go for as long as he stands in it.
#include "engine/core/component.h"

namespace game {

class inactivateButtons final : public engine::Component {
  COMPONENT_TYPE(inactivateButtons)

 public:
  engine::Ref<engine::Object> forwardButton, backButton, startButton;

  void onTriggerStay(engine::Collider& other) override;
  void fields(engine::Fields& f) override;
};

}  // namespace game
