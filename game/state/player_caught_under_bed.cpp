/*
 * Runs the day end for a capture under a bed as one timed sequence of about 6.8 seconds.
 * EndDayUnderBed() blacks out the screen, switches the player on for a tenth of a second, then
 * resets both characters and starts the next day without a further wait. The private methods are
 * its steps and depend on its order: the player must be active before levelHisView() looks for his
 * camera, and putBedsBack() runs in both of the last two steps.
 */
#include "game/state/player_caught_under_bed.h"

#include "engine/anim/animation.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "game/common/scene_access.h"
#include "game/doors/open_doors.h"
#include "game/interaction/pick_up.h"
#include "game/player/camera_follow_example.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "game/pursuer/music_faders.h"
#include "game/state/background_sound.h"
#include "game/state/day_close.h"

namespace game {

using engine::Sequence;
using engine::wait;

namespace {
constexpr float kSheLooks = 1.7f;  // her look under the bed before the screen goes
constexpr float kToBlack = 0.2f;
constexpr float kJoystickAlpha = 0.5f;
}  // namespace

Sequence playerCaughtUnderBed::EndDayUnderBed() {
  // 1.
  setActive(mittPrick, false);
  co_await wait(kSheLooks);

  // 2. The music is told, the screen goes black.
  componentOn<fadeUpDownTeddyMusic>(teddyMusicHolder).playerCaught = true;
  componentOn<fadeUpDownMorgaHunt>(morgaHuntMusicHolder).playerCaught = true;
  // The fade is not awaited: its 0.2 s run inside the 2 s wait below, which leaves about 1.8 s of
  // full black before the background sound is told to fade.
  blackScreenTexture->crossFadeAlpha(1, kToBlack, false);
  co_await wait(2);

  // 3.
  componentOn<backgroundSound>(soundHolder2).fadeDown = true;
  co_await wait(3);

  // 4. Out from under the bed for a moment, so his camera can be found and levelled and what he
  // held is dropped.
  setActive(allBedButtons, true);
  putBedsBack();
  setActive(Player, true);
  // Both playerTaken flags are up only for the 0.1 s wait below; step 5 lowers them again.
  componentOn<openDoors>(DoorHolder).playerTaken = true;
  if (auto* hand = optionalOn<PickUp>(PickUpHolder)) hand->playerTaken = true;
  levelHisView();
  if (auto* hand = optionalOn<PickUp>(PickUpHolder)) hand->dropObject = true;
  co_await wait(0.1f);

  // 5. Everything back, all in this frame. The drop latch stays for the look loop to carry out.
  componentOn<openDoors>(DoorHolder).playerTaken = false;
  if (auto* hand = optionalOn<PickUp>(PickUpHolder)) hand->playerTaken = false;
  resetPlayerAndPursuer();
  setActive(mittPrick, false);
  // A negative speed runs the clip backwards, here at fifty times its normal rate.
  playerBedAnim->setSpeed("PlayerInBed", -50);
  playerBedAnim->play("PlayerInBed");
  startTheNextDay(furnitureHolder, daysCountHolder);
  beartrapDestroy();
}

// The view he hid in turns back to its rest and goes; his hide button lets go and goes.
void playerCaughtUnderBed::putBedsBack() {
  // The second call in a day end finds the holders and buttons already off and passes over them.
  // activeSelf() reads an object's own switch and not its parents', so a bed still counts as in
  // use when something above it is off.
  for (int bed = 0; bed < kBeds; ++bed) {
    const engine::Ref<engine::Object>& holder = bedCamHolder[bed];
    if (holder && holder->activeSelf()) {
      if (const engine::Ref<engine::Object>& view = bedCam[bed]) {
        writeFieldOnAny(*view, "lookAtMorga", false);
        if (auto* look = view->getComponent<CameraFollowExample>()) look->setEnabled(true);
        // The yaw is per bed: index 0 rests at -90 and index 2 at 270, which is the same heading
        // written in two ways.
        view->transform().setLocalEulerAngles({0, kRestYaw[bed], 0});
      }
      setActive(holder, false);
    }
    const engine::Ref<engine::Object>& button = bedButton[bed];
    if (button && button->activeSelf()) {
      writeFieldOnAny(*button, "PlayerHiding", false);
      setActive(button, false);
    }
  }
}

// His camera is found by name now that he is switched on; without it the scene's own camera
// is the same one.
void playerCaughtUnderBed::levelHisView() {
  engine::Object* camera = find("Main Camera");
  if (!camera) camera = playerCam.get();
  // Stops here with a named error, before the null camera would be dereferenced below.
  if (!camera) throw engine::MissingReference("no object named Main Camera and no playerCam to level");
  playerStop = engine::Ref<engine::Object>(camera);
  playerStopscript = engine::Ref<CameraFollowExample>(camera->getComponent<CameraFollowExample>());
  if (playerStopscript) playerStopscript->rotationx = 0;
  // The w part comes first, so this is the identity rotation: the camera lines up with its parent.
  playerCam->transform().setLocalRotation(engine::quat(1, 0, 0, 0));
}

void playerCaughtUnderBed::resetPlayerAndPursuer() {
  setActive(dropButtonHolder, true);
  setActive(shootButtonHolder, true);
  setActive(dropButton, false);
  setActive(playerInBedCam, true);
  placeForTheMorning(Player, PlayerStartPos, Morga, MorgaStartPos);
  // Half alpha is also where newDay() ends its joystick fade, so the two values should stay equal.
  joystickTexture->setAlpha(kJoystickAlpha);
  joystickRingTexture->setAlpha(kJoystickAlpha);
  for (auto* off : {&joystick, &crouchButton, &optionButton, &spraySoundholder}) setActive(*off, false);
  setActive(remoteAndSprayButtonParent, true);
  setActive(allBedButtons, true);
  setActive(bastuSteamHolder, false);
  putBedsBack();

  EnemyAIMorga& morga = componentOn<EnemyAIMorga>(Morga);
  morga.playerGetCaught = morga.attackingPlayer = morga.huntPlayer = false;
  // Her component stays disabled when this method returns. The fields below can still be written,
  // as disabling stops her updates and not access to her data.
  morga.setEnabled(false);
  morga.morgaLookUnderBed = false;
  morga.hidingUnderBed1 = morga.hidingUnderBed2 = morga.hidingUnderBed3 = false;
  // playerHiding is not among these flags; newDay() clears it when control goes back to the
  // player.
  morga.playerHidingUnderBed = morga.playerInHole = morga.spiderIsDead = false;
}

void playerCaughtUnderBed::beartrapDestroy() { destroySprungTraps(*this, beartraps); }

void playerCaughtUnderBed::fields(engine::Fields& f) {
  static constexpr const char* kCamNames[kBeds] = {"bedCam1", "bedCam2", "bedCam3"};
  static constexpr const char* kHolderNames[kBeds] = {"bedCam1Holder", "bedCam2Holder", "bedCam3Holder"};
  static constexpr const char* kButtonNames[kBeds] = {"bedButton1", "bedButton2", "bedButton3"};
  LH_FIELD(f, blackScreenTexture);
  LH_FIELD(f, daysCountHolder);
  LH_FIELD(f, playerBedAnim);
  LH_FIELD(f, playerInBedCam);
  LH_FIELD(f, Morga);
  LH_FIELD(f, Player);
  LH_FIELD(f, PlayerStartPos);
  LH_FIELD(f, MorgaStartPos);
  LH_FIELD(f, playerCam);
  LH_FIELD(f, joystick);
  LH_FIELD(f, joystickTexture);
  LH_FIELD(f, joystickRingTexture);
  LH_FIELD(f, crouchButton);
  LH_FIELD(f, optionButton);
  LH_FIELD(f, mittPrick);
  LH_FIELD(f, furnitureHolder);
  LH_FIELD(f, allBedButtons);
  for (int bed = 0; bed < kBeds; ++bed) {
    // Index 0 binds the names ending in 1 or 1Holder, and so on. The three references are optional
    // one by one, which is why putBedsBack() tests each before using it.
    f.optional(kCamNames[bed], bedCam[bed]);
    f.optional(kHolderNames[bed], bedCamHolder[bed]);
    f.optional(kButtonNames[bed], bedButton[bed]);
  }
  // These two are filled by levelHisView() at each day end, not wired beforehand.
  LH_FOUND_AT_START(f, playerStop);
  LH_FOUND_AT_START(f, playerStopscript);
  LH_FIELD(f, DoorHolder);
  LH_FIELD(f, PickUpHolder);
  LH_FIELD(f, dropButtonHolder);
  LH_FIELD(f, shootButtonHolder);
  LH_FIELD(f, dropButton);
  LH_FIELD(f, soundHolder2);
  LH_FIELD(f, teddyMusicHolder);
  LH_FIELD(f, morgaHuntMusicHolder);
  LH_FIELD(f, bastuSteamHolder);
  LH_FIELD(f, spraySoundholder);
  LH_FIELD(f, remoteAndSprayButtonParent);
  LH_FIELD(f, beartraps);
  // EndDayUnderBed() returns a Sequence that has to be handed to startSequence(), so it is wrapped
  // here, while the plain void beartrapDestroy() is bound directly.
  f.method("EndDayUnderBed", [this] { startSequence(EndDayUnderBed()); });
  LH_METHOD(f, beartrapDestroy);
}

}  // namespace game
