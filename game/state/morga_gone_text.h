#pragma once
// A message raised by others (the pursuer knocked out, the extra day earned): shown for 5 s
// each time textOnOff is raised.
#include "engine/core/component.h"

namespace engine {
class Widget;
}

namespace game {

class MorgaGoneText final : public engine::Component {
  COMPONENT_TYPE(MorgaGoneText)

 public:
  static constexpr float kShowSeconds = 5.0f;

  bool textOnOff = false;
  float timer = 0;
  engine::Ref<engine::Widget> text;  // the message: an image or a text

  void update() override;
  void fields(engine::Fields& f) override;
};

}  // namespace game
