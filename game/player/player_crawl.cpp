/*
 * A click toggles PlayerHukarSig through crouch() or standUp(), and both hand a fixed posture to
 * take(), which writes it to the capsule, the FPSControllerNEW speeds and the head. Nothing is
 * saved from before, so changes made to those values elsewhere are overwritten.
 */
#include "game/player/player_crawl.h"

#include "engine/core/fields.h"
#include "engine/physics/character_controller.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/common/scene_access.h"
#include "game/player/fps_controller_new.h"
#include "game/pursuer/sound_effects.h"

namespace game {

void playerCrawl::start() {
  // A click after this component is gone does nothing.
  engine::Ref<engine::Component> self(this);
  btn1->addClickListener([self, this] {
    if (self) TaskOnClick();
  });
  showFace();
}

void playerCrawl::TaskOnClick() {
  if (PlayerHukarSig)
    standUp();
  else
    crouch();
  showFace();
}

void playerCrawl::crouch() {
  take(kCrouching);
  PlayerHukarSig = true;
  componentOn<soundEffects>(soundHolder).hukarSig();
}

void playerCrawl::standUp() {
  take(kStanding);
  PlayerHukarSig = false;
  componentOn<soundEffects>(soundHolder).standUp();
  // Callers other than the button do not pass through TaskOnClick(), so the face is refreshed here
  // as well.
  showFace();
}

void playerCrawl::take(const Posture& posture) {
  componentOn<engine::CharacterController>(player).height = posture.capsuleHeight;
  auto& controller = componentOn<FPSControllerNEW>(player);
  controller.forwardSpeed = posture.forward;
  controller.backwardSpeed = posture.backward;
  controller.sidestepSpeed = posture.sidestep;
  // The test compares addresses, not contents, so callers must pass kCrouching itself; a copy with
  // equal numbers would count as standing.
  controller.playerCrouch = &posture == &kCrouching;
  playerHead->transform().setLocalPosition(posture.head);
}

void playerCrawl::showFace() {
  if (button) button->icon = PlayerHukarSig ? crouchTexture : standTexture;
}

void playerCrawl::fields(engine::Fields& f) {
  LH_FIELD(f, PlayerHukarSig);
  LH_FIELD(f, player);
  LH_FIELD(f, playerHead);
  LH_FIELD(f, soundHolder);
  LH_FIELD(f, standTexture);
  LH_FIELD(f, crouchTexture);
  LH_FIELD(f, button);
  LH_FIELD(f, btn1);
  LH_METHOD(f, TaskOnClick);
  LH_METHOD(f, standUp);
}

}  // namespace game
