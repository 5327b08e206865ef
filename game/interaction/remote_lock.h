#pragma once
// The remote control opens the small door's electric lock from near by: its button clicks
// anywhere, but only inside the lock's zone does the lock open (once), its lamp turning green.
#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "game/interaction/timed_text.h"

namespace engine {
class Button;
class Collider;
}  // namespace engine

namespace game {

// The zone before the lock: whether he stands in it.
class remoteLocktrigger final : public engine::Component {
  COMPONENT_TYPE(remoteLocktrigger)

 public:
  bool playerNearDoorLock = false;

  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
  void fields(engine::Fields& f) override;
};

// The "get closer" message's clock.
class remoteTextScript final : public TimedText {
  COMPONENT_TYPE(remoteTextScript)

 public:
  engine::Ref<engine::Object> needToGetCloserText;

  void fields(engine::Fields& f) override;

 protected:
  engine::Ref<engine::Object>& message() override { return needToGetCloserText; }
};

// On the remote's button.
class UseRemote final : public engine::Component {
  COMPONENT_TYPE(UseRemote)

 public:
  engine::Ref<engine::Object> doorLock;  // carries remoteLocktrigger
  engine::Ref<engine::Object> lamp, doorLockCollider, lockSound, door, doorLockOpen, doorLockClosed, soundHolder,
      needToGetCloserText, remoteTextHolder;
  bool doorUnlocked = false;
  engine::Ref<engine::Button> btn1;

  void start() override;
  void TaskOnClick();
  void fields(engine::Fields& f) override;
};

}  // namespace game
