#pragma once
// Zones that tell the pursuer about herself and the player near her: keeping a close player seen,
// waking from pepper, knocking the window planks down, the prison door, standing by the car.
// Zones that react to her count only her solid body: the trigger volume she carries around her
// reaches them earlier and would enter a second time in the same step.
#include "engine/core/assets.h"
#include "engine/core/component.h"

namespace game {

class morgaSeePlayerTrigger final : public engine::Component {
  COMPONENT_TYPE(morgaSeePlayerTrigger)

 public:
  engine::Ref<engine::Object> morga;
  void onTriggerStay(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
  void fields(engine::Fields& f) override;

 private:
  void keepSeen(engine::Collider& other);
};

class MorgaCloseSensor final : public engine::Component {
  COMPONENT_TYPE(MorgaCloseSensor)

 public:
  engine::Ref<engine::Object> morga;
  engine::Ref<engine::Object> morgaEye;
  void onTriggerEnter(engine::Collider& other) override;
  void fields(engine::Fields& f) override;
};

class stopMorga final : public engine::Component {
  COMPONENT_TYPE(stopMorga)

 public:
  static constexpr const char* kNailedNames[3] = {"PlankaVind", "PlankaVind2", "PlankaVind3"};
  engine::Ref<engine::Object> planka1, planka2, planka3;
  engine::SoundName taBortPlanka;
  void onTriggerEnter(engine::Collider& other) override;
  void fields(engine::Fields& f) override;
};

class morgaClosePrisondoor final : public engine::Component {
  COMPONENT_TYPE(morgaClosePrisondoor)

 public:
  static constexpr float kLaughIn = 4.0f;  // her search count starts here: she laughs in 4 s
  engine::Ref<engine::Object> morga;
  engine::Ref<engine::Object> noiceObjects;
  bool doorClosed = false;
  engine::Ref<engine::Object> camSound;  // the prison camera's camLampBlink
  bool firstTime = false;
  bool playerEscaped = false;

  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerStay(engine::Collider& other) override;
  void fields(engine::Fields& f) override;
};

class morgaStandCarTrigger final : public engine::Component {
  COMPONENT_TYPE(morgaStandCarTrigger)

 public:
  engine::Ref<engine::Object> morga;
  void onTriggerStay(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
  void fields(engine::Fields& f) override;
};

// Her body: a solid collider of an object tagged "morga".
bool isPursuerBody(const engine::Collider& collider);

}  // namespace game
