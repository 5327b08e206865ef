#pragma once
// The exit door, on the game controller: on the first frame it puts this run's locks on the
// door (and in Practice sends her away), and openExitdoor, started when the house key is used
// on the door, opens it once every required lock is cleared and leaves the house for the end
// scene. The item targets clear the lock flags.
#include <array>

#include "engine/core/component.h"
#include "engine/core/sequence.h"

namespace engine {
class Image;
}

namespace game {

class CameraFollowExample;

class CheckExitDoor final : public engine::Component {
  COMPONENT_TYPE(CheckExitDoor)

 public:
  // The door's locks, cleared by the item targets.
  bool lampa1ok = false, lampa2ok = false;
  bool planka1Bort = false, planka2Bort = false;
  bool hangLockBort = false;
  bool DpadlockBort = false;
  bool batteryLockOk = false;
  bool extremeLockOk = false;
  bool extraLockPlaced = false;  // the code padlock is on the door this run
  float counter = 0;             // steps done, counted by the targets

  // The one-time set-up for that level has run.
  bool easyDiff = false, normalDiff = false, hardDiff = false, extremeDiff = false, practiseDiff = false;

  engine::Ref<engine::Object> extraLock, extraLockHard, extraLockExtreme;  // code, battery, lever locks
  std::array<engine::Ref<engine::Object>, 5> padlockCodePL, battery;       // the five places of each
  engine::Ref<engine::Object> CantopenDoorYetText;
  engine::Ref<engine::Object> Morga, MorgaSkin, MorgaBone;

  engine::Ref<engine::Image> blackScreenTexture;
  engine::Ref<engine::Object> player, swipe, footstepScriptHolder, joystick, crouchButton, removeBar;
  engine::Ref<engine::Object> trapButton, trapBar, dooropener, seeHolder, soundHolder, gameController;
  // Found by name when the door opens.
  engine::Ref<engine::Object> playerStop;
  engine::Ref<CameraFollowExample> playerStopscript;

  void update() override;

  void ExtralockTimer();
  void ExtralockTimerHard();
  // Tests the locks; with all cleared, the escape. A missing lock shows the hint and ends it.
  engine::Sequence openExitdoor();

  void fields(engine::Fields& f) override;

 private:
  bool* doneFlagFor(int level);
  void setUpLocks(int level, bool extraLockOption);
  void switchHerOff();
  void escapeFreeze();
};

}  // namespace game
