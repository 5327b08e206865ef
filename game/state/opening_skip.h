#pragma once
// Skipping the first morning: holding the skip key (Enter, or Space, which has nothing to jump
// yet) or a finger anywhere on the screen for holdSeconds ends the opening at once, straight to
// the hand-over. A hint shows while a press is building, so a brief touch only reveals how.
#include "engine/core/component.h"

namespace game {

class startNewDay;

class OpeningSkip final : public engine::Component {
  COMPONENT_TYPE(OpeningSkip)

 public:
  static constexpr float kDefaultHoldSeconds = 0.8f;

  engine::Ref<startNewDay> days;
  engine::Ref<engine::Object> hint;  // "keep holding to skip"
  float holdSeconds = kDefaultHoldSeconds;
  float held = 0;  // real seconds the current press has lasted

  void update() override;
  void fields(engine::Fields& f) override;

 private:
  bool pressing() const;
};

}  // namespace game
