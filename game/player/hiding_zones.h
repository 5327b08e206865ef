#pragma once
// Places where she cannot get at him: while he stands in one, she is told he is hiding.
#include "engine/core/component.h"

namespace game {

// A nook she cannot reach into: he counts as hidden and as in a hole for as long as he stays.
class hideTrigger final : public engine::Component {
  COMPONENT_TYPE(hideTrigger)

 public:
  engine::Ref<engine::Object> morga;
  engine::Ref<engine::Object> morgaEye;

  void onTriggerStay(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
  void fields(engine::Fields& f) override;
};

// The cellar cell: inside it he counts as hidden.
class closePrisonDoorSimple final : public engine::Component {
  COMPONENT_TYPE(closePrisonDoorSimple)

 public:
  engine::Ref<engine::Object> morga;
  engine::Ref<engine::Object> prisonDoor;
  bool doorClosed = false;

  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
  void fields(engine::Fields& f) override;
};

}  // namespace game
