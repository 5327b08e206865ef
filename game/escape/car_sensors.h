#pragma once
// What the car runs into. The front sensor stands inside the garage port: a car that reaches it
// stops against the shut port or against the brick wall behind the open one, and after two hits
// on the wall the next drive goes through. The rear sensor stops the car against the back wall
// (the boot lid comes off the first time). The hit triggers ride on the car and knock her down
// once.
#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/sequence.h"

namespace engine {
class Animation;
}

namespace game {

// A collider of the car's body (tagged "car").
bool isCarBody(const engine::Collider& collider);

class carFrontSensor final : public engine::Component {
  COMPONENT_TYPE(carFrontSensor)

 public:
  static constexpr float kHintSeconds = 3;
  static constexpr float kSettle = 1;  // the jolt passes before the buttons come back

  bool garagedoorOpen = false;     // set by the door control when the port opens
  float hitGaragedoorCounter = 0;  // hits on the wall: 0, 1, 2
  bool textTimerOnOff = false;
  float textTimer = 0;
  bool textShown = false;  // the shut port's hint has been shown once

  engine::Ref<engine::Object> gameController;  // carries checkTheCar
  engine::Ref<engine::Object> forwardButton, ReverseButton, outOffCarButton, optionButton;
  engine::Ref<engine::Object> brickWallStart, brickWallBroken;
  engine::TextureName brokenTextureMin, brokenTextureMax;
  engine::Ref<engine::Object> camInCar, escapeCam, escapeCamNoMorga, morga;
  engine::Ref<engine::Object> dust1, dust2;
  engine::Ref<engine::Animation> headAnim;
  engine::Ref<engine::Object> carForwardSound, engineOnSound, crashSound, crashSoundPort, CarHitTriggers;
  engine::Ref<engine::Object> shouldOpenDoorFirstText;

  void update() override;
  void onTriggerEnter(engine::Collider& other) override;
  engine::Sequence carHit();

  void fields(engine::Fields& f) override;

 private:
  void jolt(const engine::Ref<engine::Object>& crash);
  void breakThrough();
};

class carBackSensor final : public engine::Component {
  COMPONENT_TYPE(carBackSensor)

 public:
  static constexpr float kLidGone = 8;  // the fallen boot lid is cleared away after this

  bool bakluckaLoss = false;

  engine::Ref<engine::Object> gameController;  // carries checkTheCar
  engine::Ref<engine::Object> forwardButton, ReverseButton, outOffCarButton, optionButton;
  engine::Ref<engine::Object> baklucka;
  engine::Ref<engine::Animation> headAnim;
  engine::Ref<engine::Object> carReverseSound1, engineOnSound, crashSound, CarHitTriggers;

  void onTriggerEnter(engine::Collider& other) override;
  void fields(engine::Fields& f) override;
};

class carHitMorga final : public engine::Component {
  COMPONENT_TYPE(carHitMorga)

 public:
  bool noMoreHit = false;  // once per visit to the house
  engine::Ref<engine::Object> morga;

  void update() override;
  void onTriggerEnter(engine::Collider& other) override;
  void fields(engine::Fields& f) override;
};

}  // namespace game
