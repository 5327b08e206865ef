/*
 * Runs the end of a day as one timed sequence, guarded by enDayStart. About 7 s of waits cover the
 * sound fades, the black screen and the camera's return, and then the whole scene is put back in a
 * single frame. That last step resets the player, the controls and the pursuer in turn, hands over
 * to the shared day-closing functions, and removes the sprung traps. The guard is released at the
 * end, ready for the next capture.
 */
#include "game/state/end_day.h"

#include "engine/anim/animation.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "game/common/scene_access.h"
#include "game/doors/open_doors.h"
#include "game/interaction/pick_up.h"
#include "game/player/camera_follow_example.h"
#include "game/player/fps_controller_new.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "game/pursuer/music_faders.h"
#include "game/state/background_sound.h"
#include "game/state/day_close.h"
#include "game/state/player_caught.h"

namespace game {

using engine::Sequence;
using engine::wait;

Sequence endDay::EndDay() {
  // 1.
  if (enDayStart) co_return;
  componentOn<backgroundSound>(soundHolder2).fadeDown = true;
  // Set before the first wait, so a request that comes in during the following seconds finds it
  // and returns.
  enDayStart = true;
  co_await wait(2);

  // 2. The music stops, the view levels out, the screen goes black.
  // A player switched off (hidden, or pulled out too late) hides his camera from the search by
  // name; the scene's own reference is the same camera. Without either the guard is let go, so
  // the next capture can still end a day.
  engine::Object* mainCamera = find("Main Camera");
  if (!mainCamera) mainCamera = playerCam.get();
  if (!mainCamera) {
    enDayStart = false;
    throw engine::MissingReference("no object named Main Camera and no playerCam to end the day with");
  }
  engine::Ref<engine::Object> camera(mainCamera);
  componentOn<fadeUpDownTeddyMusic>(teddyMusicHolder).playerCaught = true;
  componentOn<fadeUpDownMorgaHunt>(morgaHuntMusicHolder).playerCaught = true;
  if (auto* look = optionalOn<CameraFollowExample>(camera)) look->rotationx = 0;
  // The fade takes 0.8 s of the 2 s wait below, so the screen has been black for 1.2 s when the
  // camera snaps back.
  blackScreenTexture->crossFadeAlpha(1, 0.8f, false);
  co_await wait(2);

  // 3. The death tilt snaps back to its first frame.
  auto& cameraClips = componentOn<engine::Animation>(playerCam);
  // The negative speed plays the clip backwards at 50 times its pace: one second of it is undone
  // in 0.02 s.
  cameraClips.setSpeed("PlayerDie", -50);
  cameraClips.play("PlayerDie");
  co_await wait(3);

  // 4. Everything back, in this order, all in this frame.
  resetPlayer(camera);
  resetControls();
  resetPursuer();
  setActive(mittPrick, false);
  // The bed view is rewound in the same way as the death tilt. Its object was switched on in
  // resetPlayer().
  playerBedAnim->setSpeed("PlayerInBed", -50);
  playerBedAnim->play("PlayerInBed");
  startTheNextDay(furnitureHolder, daysCountHolder);
  // Sound1 and Sound3 go down to 0 while Sound2 rises to 0.5. The flags only start the fades,
  // which run on in each component's own update after this sequence has ended.
  componentOn<backgroundSound>(Sound1).fadeDown = true;
  componentOn<backgroundSound>(Sound3).fadeDown = true;
  componentOn<backgroundSound>(Sound2).fadeUp = true;
  beartrapDestroy();
  // Released last, so a new day end cannot start before everything above is done.
  enDayStart = false;
}

void endDay::resetPlayer(const engine::Ref<engine::Object>& mainCamera) {
  setActive(playerInBedCam, true);
  // The look component is optional, here and in the levelling step of EndDay(), so a camera
  // without one is simply passed over.
  if (auto* look = optionalOn<CameraFollowExample>(mainCamera)) look->setEnabled(true);
  componentOn<engine::Camera>(playerCam).fieldOfView = 60;
  setActive(swipe, true);
  playerCam->transform().setLocalRotation(engine::quat(1, 0, 0, 0));
  playerHead->transform().setLocalRotation(engine::quat(1, 0, 0, 0));
  if (auto* movement = optionalOn<FPSControllerNEW>(Player)) {
    // The same three speeds as kStanding in trap_freeing.cpp, which gives them back when a trap
    // comes off. Change both together, or he will walk at a different pace after a capture.
    movement->forwardSpeed = 5;
    movement->backwardSpeed = 4;
    movement->sidestepSpeed = 5;
  }
  componentOn<openDoors>(DoorHolder).playerTaken = false;
  if (auto* hand = optionalOn<PickUp>(PickUpHolder)) hand->playerTaken = hand->dropObject = false;
  componentOn<playerCaught>(Player).soundPlaying = false;

  // Comes last because it leaves the player's object switched off; everything on him is reset
  // before that.
  placeForTheMorning(Player, PlayerStartPos, Morga, MorgaStartPos);
}

void endDay::resetControls() {
  joystickTexture->setAlpha(0);
  joystickRingTexture->setAlpha(0);
  // The loop runs over pointers to the members, so no reference is copied. A new button that must
  // be gone by morning belongs in this list.
  for (auto* off : {&joystick, &crouchButton, &optionButton, &brunnsvevButton, &bedButton1, &bedButton2, &bedButton3})
    setActive(*off, false);
  setActive(dropButtonHolder, true);
  setActive(shootButtonHolder, true);
  for (auto* off : {&bastuSteamHolder, &spraySoundHolder, &sprayButton}) setActive(*off, false);
  // The parent goes on while the spray and remote buttons under it are switched off, so that
  // either can be shown later by switching on that button alone.
  setActive(remoteAndSprayButtonParent, true);
  setActive(remoteButton, false);
  for (auto* hide : {&coffinButton1, &coffinButton2, &carButton}) {
    // The first star follows the loop's pointer and the second the reference to the object. The
    // field is addressed by its name in a string, so renaming it means changing this line too.
    writeFieldOnAny(**hide, "PlayerHiding", false);
    setActive(*hide, false);
  }
  setActive(trapButton, true);
  setActive(trapBar, true);
}

void endDay::resetPursuer() {
  EnemyAIMorga& morga = componentOn<EnemyAIMorga>(Morga);
  morga.playerGetCaught = morga.attackingPlayer = morga.huntPlayer = false;
  // Disables her AI component only. Her object is active again by now, because
  // placeForTheMorning() has already switched it off and on.
  morga.setEnabled(false);
  // No exit fires for zones she or the player left by being switched off: clear them by hand.
  morga.playerFallDeath = morga.dontHitPlayer = morga.playerInHole = morga.spiderIsDead = false;
  morga.hitByPepper = morga.hitByPepperStart = morga.morgaPepperReact = false;
  morga.MorgaGonnaSmack = morga.morgaStandBesideCar = false;
  setActive(MorgaEyeLock, false);
  setActive(MorgaBlindSensor, false);

  // The message goes out by name and only to a spider that is active, together with its parents.
  // The receiving method must keep this exact name.
  if (Spider->activeInHierarchy()) Spider->sendMessage("morgaCaughtPlayerReset");

  // Runs only when the capture found him in the prison. The flag is the condition and is cleared
  // inside, so a later day end skips this block.
  if (morga.playerInPrison) {
    morga.playerInPrison = morga.prisondoorClosed = false;
    setActive(cameraSee, false);
    setActive(prisonDoorTrigger, false);
    if (auto* bars = prisonGaller->getComponent<engine::Collider>())
      bars->setEnabled(true);
    else
      throw engine::MissingReference("prisonGaller has no collider");
    setActive(prisonGallerColliders, false);
    // The search by name serves as a test that the door is there to be found; the tag itself is
    // set through the scene reference. When nothing is found the door keeps its tag.
    if (find("prisonDoor")) prisonDoor->setTag("Untagged");
  }
}

// The list of the last sweep stays in beartraps, and the next sweep replaces it.
void endDay::beartrapDestroy() { destroySprungTraps(*this, beartraps); }

void endDay::fields(engine::Fields& f) {
  LH_FIELD(f, enDayStart);
  LH_FIELD(f, blackScreenTexture);
  LH_FIELD(f, playerBedAnim);
  LH_FIELD(f, playerInBedCam);
  LH_FIELD(f, Morga);
  LH_FIELD(f, MorgaStartPos);
  LH_FIELD(f, Player);
  LH_FIELD(f, PlayerStartPos);
  LH_FIELD(f, playerCam);
  LH_FIELD(f, playerHead);
  LH_FIELD(f, joystick);
  LH_FIELD(f, joystickTexture);
  LH_FIELD(f, joystickRingTexture);
  LH_FIELD(f, crouchButton);
  LH_FIELD(f, optionButton);
  LH_FIELD(f, mittPrick);
  LH_FIELD(f, swipe);
  LH_FIELD(f, brunnsvevButton);
  LH_FIELD(f, bedButton1);
  LH_FIELD(f, bedButton2);
  LH_FIELD(f, bedButton3);
  LH_FIELD(f, dropButtonHolder);
  LH_FIELD(f, shootButtonHolder);
  LH_FIELD(f, coffinButton1);
  LH_FIELD(f, coffinButton2);
  LH_FIELD(f, carButton);
  LH_FIELD(f, trapButton);
  LH_FIELD(f, trapBar);
  LH_FIELD(f, sprayButton);
  LH_FIELD(f, remoteButton);
  LH_FIELD(f, remoteAndSprayButtonParent);
  LH_FIELD(f, daysCountHolder);
  LH_FIELD(f, furnitureHolder);
  LH_FIELD(f, DoorHolder);
  LH_FIELD(f, PickUpHolder);
  LH_FIELD(f, soundHolder2);
  LH_FIELD(f, Sound1);
  LH_FIELD(f, Sound2);
  LH_FIELD(f, Sound3);
  LH_FIELD(f, teddyMusicHolder);
  LH_FIELD(f, morgaHuntMusicHolder);
  LH_FIELD(f, spraySoundHolder);
  LH_FIELD(f, bastuSteamHolder);
  LH_FIELD(f, cameraSee);
  LH_FIELD(f, prisonDoorTrigger);
  LH_FIELD(f, prisonDoor);
  LH_FIELD(f, prisonGaller);
  LH_FIELD(f, prisonGallerColliders);
  LH_FIELD(f, Spider);
  LH_FIELD(f, MorgaEyeLock);
  LH_FIELD(f, MorgaBlindSensor);
  LH_FIELD(f, beartraps);
  // Registered through a lambda because EndDay() returns a sequence that has to be handed to
  // startSequence(). The plain method below can be registered directly.
  f.method("EndDay", [this] { startSequence(EndDay()); });
  LH_METHOD(f, beartrapDestroy);
}

}  // namespace game
