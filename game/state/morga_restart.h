#pragma once
// Brings the pursuer back after a knock-out: a countdown by difficulty, or at once after a
// deadly fall, then she reappears at one of four start poses with her knock-out state cleared.
// It keeps counting through a day end.
#include <array>

#include "engine/core/component.h"

namespace game {

class morgaRestart final : public engine::Component {
  COMPONENT_TYPE(morgaRestart)

 public:
  engine::Ref<engine::Object> Morga, MorgaBody, MorgaEyeLock;
  std::array<engine::Ref<engine::Object>, 4> MorgaStartPos;  // MorgaStartPos1..MorgaStartPos4
  float timerCount = 0;
  bool startTimer = false;
  bool startTimer2 = false;
  float RandomNR = 0;
  bool playerFallDead = false;

  // Load the countdown for an ordinary knock-down / for the longer one, by difficulty.
  void setTime();
  void setTime2();
  // Clears her knock-out state.
  void noArrow();

  void update() override;
  void fields(engine::Fields& f) override;

 private:
  void bringBack();
};

}  // namespace game
