/*
 * Runs the exit door from two sides. update() polls the stored difficulty until that level's done
 * flag is set, and setUpLocks() switches on the locks exit_door_rules names for it. openExitdoor()
 * reads the same settings again and tests the flags the rules require. The two sides meet in
 * extraLockPlaced, which ExtralockTimer() sets and the required list depends on, so the set-up has
 * to come before a try at the door. When every flag passes, the sequence freezes play, waits out
 * the door and loads the end scene.
 */
#include "game/escape/check_exit_door.h"

#include "engine/core/fields.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "game/common/game_settings.h"
#include "game/common/scene_access.h"
#include "game/doors/open_doors.h"
#include "game/escape/exit_door_rules.h"
#include "game/host/host_bridge.h"
#include "game/interaction/pick_up.h"
#include "game/player/camera_follow_example.h"
#include "game/player/footsteps.h"
#include "game/player/fps_controller_new.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "game/pursuer/sound_effects.h"

namespace game {

using engine::Sequence;

namespace {
constexpr float kBlackOut = 0.1f;   // the screen goes black this fast as the door opens
constexpr float kDoorOpens = 5.0f;  // the door's sound plays out before the end scene
}  // namespace

// Hands back the address of the flag, so update() can test it and setUpLocks() can set it through
// the same lookup. A level outside the five gives null, which update() takes as nothing to do.
bool* CheckExitDoor::doneFlagFor(int level) {
  switch (level) {
    case kEasy:
      return &easyDiff;
    case kNormal:
      return &normalDiff;
    case kHard:
      return &hardDiff;
    case kExtreme:
      return &extremeDiff;
    case kPractice:
      return &practiseDiff;
    default:
      return nullptr;
  }
}

// The settings are read every frame and each level has its own flag, so a level that changes while
// the scene runs still gets its set-up once.
void CheckExitDoor::update() {
  GameSettings settings = settingsOf(world());
  const int level = settings.diffData();
  bool* done = doneFlagFor(level);
  if (!done || *done) return;
  setUpLocks(level, settings.twoLocksOnOff() == 1);
}

void CheckExitDoor::setUpLocks(int level, bool extraLockOption) {
  const std::optional<DoorLocks> locks = doorLocksFor(level, extraLockOption);
  if (!locks || !locks->setUp) return;  // Easy without the option looks again next frame
  *doneFlagFor(level) = true;
  // With the extra-lock option on, all three lock lines run whatever the level; without it Normal,
  // for example, reaches only the code padlock.
  if (locks->batteryLock) ExtralockTimerHard();
  if (locks->leverLock) setActive(extraLockExtreme, true);
  if (locks->codePadlock) ExtralockTimer();
  if (locks->practiceSwitchesHerOff) switchHerOff();
}

// Takes away her collider, skin and bone but leaves the Morga object itself and its EnemyAIMorga
// alone; escapeFreeze() still looks that component up on it.
void CheckExitDoor::switchHerOff() {
  auto* body = Morga->getComponent<engine::Collider>();
  if (!body) throw engine::MissingReference("Morga has no collider to switch off");
  body->setEnabled(false);
  componentOn<engine::MeshRenderer>(MorgaSkin).setEnabled(false);
  setActive(MorgaBone, false);
}

// Raises extraLockPlaced along with the lock, since requiredLockFlags() adds DpadlockBort on
// Normal, Easy and Practice only when it is set or the option is on. A randomNR of 3 shows
// padlockCodePL[3], the fourth place.
void CheckExitDoor::ExtralockTimer() {
  extraLockPlaced = true;
  setActive(extraLock, true);
  if (auto place = placeIndexFor(settingsOf(world()).randomNR())) setActive(padlockCodePL[*place], true);
}

// Draws on the same randomNR as the code padlock, so battery and code share one index.
// extraLockPlaced is left alone because it speaks for the code padlock only.
void CheckExitDoor::ExtralockTimerHard() {
  setActive(extraLockHard, true);
  if (auto place = placeIndexFor(settingsOf(world()).randomNR())) setActive(battery[*place], true);
}

Sequence CheckExitDoor::openExitdoor() {
  GameSettings settings = settingsOf(world());
  const auto required = requiredLockFlags(settings.diffData(), settings.twoLocksOnOff() == 1, extraLockPlaced);
  if (!required) co_return;
  // Each entry is a pointer to a bool member, read on this door. The first one still false shows
  // the hint and ends the try before anything has been frozen.
  for (LockFlag flag : *required) {
    if (this->*flag) continue;
    setActive(CantopenDoorYetText, true);
    PickUp& hand = componentOn<PickUp>(seeHolder);
    hand.textTimerOnOff = true;
    // Back to zero, so time counted for an earlier hint is not taken off this one.
    hand.textTimer = 0;
    co_return;
  }

  // 1. He stops where he stands, the controls go, the door opens and the screen goes black.
  escapeFreeze();
  componentOn<soundEffects>(soundHolder).openExitDoor();
  blackScreenTexture->crossFadeAlpha(1, kBlackOut, false);
  // The fade needs 0.1 of these 5 seconds, so the sound plays on over a black screen for about
  // 4.9.
  co_await engine::wait(kDoorOpens);

  // 2.
  changeHostState(*this, host_state::kRunEnded);
  // Comes after the host report, which reaches the bridge through this component and its world.
  world().loadScene("EndScene");
}

// The camera is looked up first, so a missing one throws before anything has been stopped. Nothing
// here is undone later, as openExitdoor() goes on to leave the scene.
void CheckExitDoor::escapeFreeze() {
  engine::Object* camera = find("Main Camera");
  if (!camera) throw engine::MissingReference("no object named Main Camera to escape with");
  playerStop = engine::Ref<engine::Object>(camera);
  playerStopscript = engine::Ref<CameraFollowExample>(camera->getComponent<CameraFollowExample>());
  componentOn<EnemyAIMorga>(Morga).setEnabled(false);
  componentOn<Footsteps>(footstepScriptHolder).stopwalk();
  FPSControllerNEW& movement = componentOn<FPSControllerNEW>(player);
  movement.forwardSpeed = movement.backwardSpeed = movement.sidestepSpeed = 0;
  // A camera without CameraFollowExample is accepted: the reference is then empty and this step is
  // skipped, unlike the missing camera above.
  if (playerStopscript) playerStopscript->setEnabled(false);
  for (auto* hide : {&swipe, &joystick, &crouchButton, &trapButton}) setActive(*hide, false);
  componentOn<engine::Image>(removeBar).setFillAmount(0);
  setActive(trapBar, false);
  componentOn<openDoors>(dooropener).playerTaken = true;
  componentOn<PickUp>(seeHolder).playerTaken = true;
}

void CheckExitDoor::fields(engine::Fields& f) {
  LH_FIELD(f, lampa1ok);
  LH_FIELD(f, lampa2ok);
  LH_FIELD(f, planka1Bort);
  LH_FIELD(f, planka2Bort);
  LH_FIELD(f, hangLockBort);
  LH_FIELD(f, DpadlockBort);
  LH_FIELD(f, batteryLockOk);
  LH_FIELD(f, extremeLockOk);
  LH_FIELD(f, extraLockPlaced);
  LH_FIELD(f, counter);
  LH_FIELD(f, easyDiff);
  LH_FIELD(f, normalDiff);
  LH_FIELD(f, hardDiff);
  LH_FIELD(f, extremeDiff);
  LH_FIELD(f, practiseDiff);
  LH_FIELD(f, extraLock);
  LH_FIELD(f, extraLockHard);
  LH_FIELD(f, extraLockExtreme);
  engine::numberedFields<"padlockCodePL">(f, padlockCodePL);
  engine::numberedFields<"battery">(f, battery);
  LH_FIELD(f, CantopenDoorYetText);
  LH_FIELD(f, Morga);
  LH_FIELD(f, MorgaSkin);
  LH_FIELD(f, MorgaBone);
  LH_FIELD(f, blackScreenTexture);
  LH_FIELD(f, player);
  LH_FIELD(f, swipe);
  LH_FIELD(f, footstepScriptHolder);
  LH_FIELD(f, joystick);
  LH_FIELD(f, crouchButton);
  LH_FIELD(f, removeBar);
  LH_FIELD(f, trapButton);
  LH_FIELD(f, trapBar);
  LH_FIELD(f, dooropener);
  LH_FIELD(f, seeHolder);
  LH_FIELD(f, soundHolder);
  LH_FIELD(f, gameController);
  // escapeFreeze() fills these two, so they hold nothing useful before the door opens.
  LH_FOUND_AT_START(f, playerStop);
  LH_FOUND_AT_START(f, playerStopscript);
  // openExitdoor() returns a Sequence, which has to be handed to startSequence() to run; the two
  // timer methods return nothing and are registered directly.
  f.method("openExitdoor", [this] { startSequence(openExitdoor()); });
  LH_METHOD(f, ExtralockTimer);
  LH_METHOD(f, ExtralockTimerHard);
}

}  // namespace game
