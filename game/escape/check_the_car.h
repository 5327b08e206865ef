#pragma once
// The car's readiness, on the game controller: the item targets fit the parts and the key's
// pick-up sets playerHaveCarKey; the start button asks startCar(), which starts the engine or
// says what is missing for a while.
#include "engine/core/component.h"
#include "engine/core/sequence.h"

namespace game {

class checkTheCar final : public engine::Component {
  COMPONENT_TYPE(checkTheCar)

 public:
  static constexpr float kBolts = 6;             // engine bolts the cylinder head needs out
  static constexpr float kHintSeconds = 3;       // a hint stays this long
  static constexpr float kEngineCatches = 0.6f;  // the starter turns, then the engine runs

  bool batteryOK = false, topplockOK = false, sparkplugOK = false, fuelOK = false;
  bool playerHaveCarKey = false;
  float topplocksskruvar = 0;                 // engine bolts removed
  bool forwardOK = false, reverseOK = false;  // which way the car may drive next
  bool engineOn = false;
  bool carMoving = false;  // read by the pursuer
  bool textTimerOnOff = false;
  float textTimer = 0;

  engine::Ref<engine::Object> morga;
  engine::Ref<engine::Object> startButton, forwardButton, reverseButton, outOffCarButton;
  engine::Ref<engine::Object> engineStartSound, engineOnSound;
  engine::Ref<engine::Object> canNotStartCarText, needCarKeyText;

  void update() override;

  void startCar();
  engine::Sequence startEngine();

  void fields(engine::Fields& f) override;

 private:
  bool partsFitted() const;
  void showHint(const engine::Ref<engine::Object>& text);
};

}  // namespace game
