#pragma once
// Floor contacts that make no noise for the pursuer: sound-only things, the breaking floor, and
// small things that ride along in drawers.
#include "engine/core/assets.h"
#include "engine/core/component.h"

namespace game {

// Plays its clip once when the thing touches the floor (a tag per member).
class onlySound final : public engine::Component {
  COMPONENT_TYPE(onlySound)

 public:
  engine::SoundName ObjectLjud;
  void onTriggerEnter(engine::Collider& other) override;
  void fields(engine::Fields& f) override;
};

class boxFall final : public engine::Component {
  COMPONENT_TYPE(boxFall)

 public:
  engine::SoundName boxLjud;
  void onTriggerEnter(engine::Collider& other) override;
  void fields(engine::Fields& f) override;
};

// The rotten boards: the player steps on them, they fall and leave a hole a plank can cover.
class triggerFallFloor final : public engine::Component {
  COMPONENT_TYPE(triggerFallFloor)

 public:
  engine::Ref<engine::Object> bit1, bit2, bit3, bit4;
  engine::Ref<engine::Object> soundHolder;        // the player's soundEffects
  engine::Ref<engine::Object> placePlankTrigger;  // carries placePlanka

  void onTriggerEnter(engine::Collider& other) override;
  void fields(engine::Fields& f) override;
};

class objectIsMoving final : public engine::Component {
  COMPONENT_TYPE(objectIsMoving)

 public:
  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
