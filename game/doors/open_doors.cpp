/*
 * Turns what the door ray hits into an action. controlFrame() finds the row for the hit object's
 * tag, and apply() works through that row: button, clip, effect, sound, tag. A click does nothing
 * by itself; pressOpenDoor sets openTheDoor and clears playSound on the control, and the request
 * waits there until a frame acts on it or drops it. The two hint texts share one timer, which
 * startHint() starts and controlFrame() runs out.
 */
#include "game/doors/open_doors.h"

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/physics/physics_world.h"
#include "engine/ui/button.h"
#include "game/common/scene_access.h"
#include "game/doors/door_control_rows.h"

namespace game {

void openDoors::update() { controlFrame(time().deltaTime); }

void openDoors::controlFrame(float dt) {
  lastRow_ = nullptr;
  // 1. to 4.
  if (playerTaken) {
    showButton(false);
  } else if (auto hit = engine::physics(world()).raycast(doorRay->transform().position(),
                                                         doorRay->transform().forward(), kRayLength, layerMask)) {
    // A tag outside the table leaves the button and a pending press as they are.
    if (const DoorControlRow* row = doorControlRowFor(hit->object->tag())) {
      // Set before apply(), so lastRow() reports the row even when apply() returns without acting.
      lastRow_ = row;
      apply(*row, *hit->object);
    }
  } else {
    showButton(false);
    // A press made on one thing must not act on the next one the ray meets. The playerTaken branch
    // leaves the press pending.
    openTheDoor = false;
  }
  // 5.
  if (textTimerOnOff) {
    textTimer += dt;
    if (textTimer > kHintSeconds) {
      setActive(needCarkeyText, false);
      setActive(garageportLockedText, false);
      textTimerOnOff = false;
      textTimer = 0;
    }
  }
}

void openDoors::apply(const DoorControlRow& row, engine::Object& hit) {
  if (row.press == PressRule::Hide) {
    showButton(false);
    openTheDoor = false;
    return;
  }
  // A row whose test fails leaves the button and the press as the last frame left them.
  if (row.shows && !(this->*row.shows)()) return;
  if (row.press == PressRule::OwnFrame) {
    (this->*row.effect)(hit);
    return;
  }
  showButton(true);
  if (!openTheDoor) return;
  if (row.press == PressRule::Once) {
    // The press may stay pending for many frames; playSound lets it act in the first and blocks
    // the rest until the next click.
    if (playSound) return;
    playSound = true;
  }
  if (row.clip) componentOn<engine::Animation>(engine::Ref<engine::Object>(&hit)).play(row.clip);
  if (row.effect) (this->*row.effect)(hit);
  if (row.sound) oneShot(this->*row.sound);
  if (row.untagHit) hit.setTag(engine::Object::kUntagged);
  if (row.hideAfter) showButton(false);
  // Without clearPress an EveryFrame row acts again next frame, for instance until the ray finds
  // nothing or meets a Hide row.
  if (row.clearPress) openTheDoor = false;
}

// Setting the timer back to 0 gives a second hint its full kHintSeconds, and a first text still
// showing stays up with it.
void openDoors::startHint(const engine::Ref<engine::Object>& text) {
  setActive(text, true);
  textTimer = 0;
  textTimerOnOff = true;
}

void openDoors::oneShot(const engine::SoundName& clip) {
  if (clip.empty()) return;
  componentOn<engine::AudioSource>(engine::Ref<engine::Object>(&object())).playOneShot(clip);
}

void openDoors::fields(engine::Fields& f) {
  LH_FIELD(f, layerMask);
  LH_FIELD(f, doorRay);
  LH_FIELD(f, openDoorButton);
  LH_FIELD(f, openTheDoor);
  LH_FIELD(f, playSound);
  LH_FIELD(f, playerTaken);
  LH_FIELD(f, morga);
  LH_FIELD(f, footstepScriptHolder);
  LH_FIELD(f, microSparks);
  // Carries the hurt screens (playerInBeartrap); a house without them only plays the sound.
  LH_OPTIONAL(f, bloodScreenHolder);
  LH_FIELD(f, playerFanHurt);
  LH_FIELD(f, garageportLock);
  LH_FIELD(f, garageportAnimHolder);
  LH_FIELD(f, carSensorFront);
  LH_FIELD(f, objectsHolder);
  LH_FIELD(f, needCarkeyText);
  LH_FIELD(f, garageportLockedText);
  LH_FIELD(f, textTimerOnOff);
  LH_FIELD(f, textTimer);
  LH_FIELD(f, canJumpOut);
  LH_FIELD(f, canJumpIn);
  // The window jumps (PlayerWindowController) are not built yet; the row works from the flags.
  LH_OPTIONAL(f, winController);
  LH_FIELD(f, checkPcrouch);
  LH_FIELD(f, giljotin);
  LH_FIELD(f, secretDoor);
  LH_FIELD(f, secretDoorTrigger);
  LH_FIELD(f, bastuSpak);
  LH_FIELD(f, bastuSteam);
  LH_FIELD(f, bastuBom);
  LH_FIELD(f, bastuDoor);
  LH_FIELD(f, bastuDoorCarv);
  LH_FIELD(f, noiceObjectBastu);
  LH_FIELD(f, tavelspak);
  LH_FIELD(f, bokhylla);
  LH_FIELD(f, doorLockedLjud);
  LH_FIELD(f, microDoor);
  LH_FIELD(f, fingerFan);
  LH_FIELD(f, giljotinLjud);
  LH_FIELD(f, secretDoorButton);
  LH_FIELD(f, garagePortSound);
  LH_FIELD(f, bakluckaLocked);
  LH_FIELD(f, brokenCarDoor);
  LH_FIELD(f, switchOnOff);
  LH_FIELD(f, bastuBomNer);
  LH_FIELD(f, bokhyllaLjud);
}

void pressOpenDoor::start() {
  // A click after this component is gone does nothing.
  engine::Ref<engine::Component> self(this);
  btn1->addClickListener([self, this] {
    if (self) TaskOnClick();
  });
}

void pressOpenDoor::TaskOnClick() {
  auto& control = componentOn<openDoors>(dooropener);
  control.openTheDoor = true;
  // Rearms the Once rows, which refuse to act while playSound is set.
  control.playSound = false;
}

void pressOpenDoor::fields(engine::Fields& f) {
  LH_FIELD(f, dooropener);
  LH_FIELD(f, btn1);
  LH_METHOD(f, TaskOnClick);
}

}  // namespace game
