/*
 * Lets the player work two targets by holding an on-screen button. The button components only
 * write playerHoldButton; the update of fillingFuel or playerVevar reads it when its own ray hits
 * the target, and advances the work by the frame's time. The well's sound goes through a second
 * flag, PlayerVevar, which vevarBrunnLjud polls, and stopRopeTrigger shuts the well down from
 * outside playerVevar.
 */
#include "game/interaction/hold_targets.h"

#include <algorithm>

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/physics/physics_world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/common/scene_access.h"
#include "game/interaction/pick_up.h"

namespace game {

namespace {
// What a hold ray saw this frame: nothing, its own target, a clearing tag, or something else.
enum class Seen { Nothing, Target, Clearing, Other };

// Writes hitObject only when the ray meets an object, so a caller may use it after Target but not
// after Nothing. The target tag is tested first; the caller's clearing tag and Untagged count the
// same.
Seen castHoldRay(engine::World& world, engine::Object& from, float length, int mask, std::string_view targetTag,
                 std::string_view clearingTag, engine::Object** hitObject) {
  auto hit = engine::physics(world).raycast(from.transform().position(), from.transform().forward(), length, mask);
  if (!hit || !hit->object) return Seen::Nothing;
  *hitObject = hit->object;
  const std::string& tag = hit->object->tag();
  if (tag == targetTag) return Seen::Target;
  if (tag == clearingTag || tag == "Untagged") return Seen::Clearing;
  return Seen::Other;
}

// Routes a hold button's press and release on the button beside the component.
template <class Down, class Up>
void onHold(engine::Component& c, Down down, Up up) {
  auto* button = c.getComponent<engine::Button>();
  if (!button) throw engine::MissingReference("the hold button " + c.name() + " has no Button");
  engine::Ref<engine::Component> self(&c);
  // Both listeners may call through the raw component captured in down and up, so self has to be
  // tested first in case the component has gone while the button remains.
  button->addPointerDownListener([self, down] {
    if (self) down();
  });
  button->addPointerUpListener([self, up] {
    if (self) up();
  });
}

void playClip(const engine::Ref<engine::Object>& holder, std::string_view clip) {
  auto* anim = holder->getComponent<engine::Animation>();
  if (!anim) throw engine::MissingReference("no animation on " + holder->name());
  anim->play(clip);
}
}  // namespace

// ---- the fuel tank ------------------------------------------------------------------------------

void fillingFuel::awake() { layerMask = ~layerMask; }

// Hides the filling controls and drops the hold, so looking back at the tank adds nothing until
// another press. The bar's amount is not touched.
void fillingFuel::letGo() {
  fillFuelButton->setActive(false);
  fillFuelMeter->setActive(false);
  playerHoldButton = false;
  fillingGasSoundHolder->setActive(false);
}

void fillingFuel::update() {
  if (noMoreFill) return;
  if (playerTaken) return letGo();
  engine::Object* tank = nullptr;
  switch (castHoldRay(world(), *doorRay, kRayLength, layerMask, "fueltankPlace", "golv", &tank)) {
    case Seen::Nothing:
    case Seen::Clearing:
      return letGo();
    case Seen::Other:
      // Another object in view leaves the controls and the hold flag as they are and adds no fuel
      // this frame; only an empty view or a clearing tag lets go.
      return;
    case Seen::Target:
      break;
  }
  if (!componentOn<PickUp>(pickUpHolder).have("gascan")) {
    // Without the can the hand button answers, through the target row's hint.
    pickUpButton->setActive(true);
    return;
  }
  fillFuelMeter->setActive(true);
  fillFuelButton->setActive(true);
  if (!playerHoldButton) {
    fillingGasSoundHolder->setActive(false);
    return;
  }
  fillingGasSoundHolder->setActive(true);
  // The opening clip plays on the first hold only; resuming a half-filled bar does not replay it.
  if (!tanklockAnimPlayed) {
    tanklockAnimPlayed = true;
    playClip(tanklockAnim, "tanklockOpen");
  }
  // The bar keeps what was filled when he lets go or looks away.
  fillFuealBar->setFillAmount(std::min(1.0f, fillFuealBar->fillAmount() + kFillPerSecond * time().deltaTime));
  // At 0.1 per second an empty bar needs 10 seconds of holding, in one go or several. The clamp
  // above stops it at 1, the value this test waits for.
  if (fillFuealBar->fillAmount() < 1.0f) return;
  writeField(*gameController, "checkTheCar", "fuelOK", true);
  fillFuelMeter->setActive(false);
  fillFuelButton->setActive(false);
  // Removing the looked-at object takes this target away from the ray, so the completion steps are
  // not repeated on it.
  destroy(tank);
  playClip(tanklockAnim, "tanklockClose");
  fillingGasSoundHolder->setActive(false);
}

void fillingFuel::fields(engine::Fields& f) {
  LH_FIELD(f, layerMask);
  LH_FIELD(f, gameController);
  LH_FIELD(f, playerHoldButton);
  LH_FIELD(f, fillFuelButton);
  LH_FIELD(f, fillFuelMeter);
  LH_FIELD(f, fillFuealBar);
  LH_FIELD(f, doorRay);
  LH_FIELD(f, playerTaken);
  LH_FIELD(f, noMoreFill);
  LH_FIELD(f, pickUpHolder);
  LH_FIELD(f, pickUpButton);
  LH_FIELD(f, tanklockAnim);
  LH_FIELD(f, fillingGasSoundHolder);
  LH_FIELD(f, tanklockAnimPlayed);
}

void pressFueltankButton::start() {
  onHold(
      *this, [this] { componentOn<fillingFuel>(brunnsVevScriptHolder).playerHoldButton = true; },
      [this] { componentOn<fillingFuel>(brunnsVevScriptHolder).playerHoldButton = false; });
}

void pressFueltankButton::fields(engine::Fields& f) { LH_FIELD(f, brunnsVevScriptHolder); }

// ---- the well -----------------------------------------------------------------------------------

void playerVevar::awake() { layerMask = ~layerMask; }

void playerVevar::update() {
  // This return comes before stop can run, so whoever sets noMoreVev must also hide the button and
  // silence the sound.
  if (!vevInPlace || noMoreVev) return;
  auto stop = [this] {
    brunnsVevButton->setActive(false);
    playerHoldButton = false;
    componentOn<vevarBrunnLjud>(brunnsLjud).PlayerVevar = false;
  };
  if (playerTaken) return stop();
  engine::Object* crank = nullptr;
  switch (castHoldRay(world(), *doorRay, kRayLength, layerMask, "brunnsvev", "grus", &crank)) {
    case Seen::Nothing:
    case Seen::Clearing:
      return stop();
    case Seen::Other:
      return;
    case Seen::Target:
      break;
  }
  brunnsVevButton->setActive(true);
  // Without a hold the sound flag is not cleared here; the release listener of vevaBrunnsVev does
  // that.
  if (!playerHoldButton) return;
  const float dt = time().deltaTime;
  // A frame of 0.02 seconds turns crank and winch by 2 degrees and moves the rope 0.01 units
  // against its own forward axis. A full turn takes 3.6 seconds and moves the rope 1.8 units.
  crank->transform().rotate({0, 0, 1}, kTurnDegreesPerSecond * dt);
  winch->transform().rotate({0, 0, 1}, kTurnDegreesPerSecond * dt);
  rope->transform().translate(-rope->transform().forward() * (kRopePerSecond * dt), engine::Space::World);
  componentOn<vevarBrunnLjud>(brunnsLjud).PlayerVevar = true;
}

void playerVevar::fields(engine::Fields& f) {
  LH_FIELD(f, layerMask);
  LH_FIELD(f, playerHoldButton);
  LH_FIELD(f, brunnsVevButton);
  LH_FIELD(f, doorRay);
  LH_FIELD(f, playerTaken);
  LH_FIELD(f, rope);
  LH_FIELD(f, winch);
  LH_FIELD(f, noMoreVev);
  LH_FIELD(f, vevInPlace);
  LH_FIELD(f, brunnsLjud);
}

void vevaBrunnsVev::start() {
  onHold(
      *this,
      [this] {
        isDown = true;
        componentOn<playerVevar>(brunnsVevScriptHolder).playerHoldButton = true;
      },
      [this] {
        isDown = false;
        componentOn<playerVevar>(brunnsVevScriptHolder).playerHoldButton = false;
        componentOn<vevarBrunnLjud>(brunnsLjud).PlayerVevar = false;
      });
}

void vevaBrunnsVev::fields(engine::Fields& f) {
  LH_FIELD(f, brunnsVevScriptHolder);
  LH_FIELD(f, brunnsLjud);
  LH_FIELD(f, isDown);
}

void vevarBrunnLjud::update() {
  // soundPlaying makes vevar run once per spell of cranking, not on every frame. While PlayerVevar
  // is off, vevarInte runs on each update and rearms it.
  if (PlayerVevar && !soundPlaying) {
    vevar();
  } else if (!PlayerVevar) {
    vevarInte();
  }
}

void vevarBrunnLjud::vevar() {
  soundPlaying = true;
  auto& source = componentOn<engine::AudioSource>(audioSource);
  source.clip = vevLjud;
  source.play();
}

void vevarBrunnLjud::vevarInte() {
  componentOn<engine::AudioSource>(audioSource).stop();
  soundPlaying = false;
}

void vevarBrunnLjud::fields(engine::Fields& f) {
  LH_FIELD(f, audioSource);
  LH_FIELD(f, vevLjud);
  LH_FIELD(f, PlayerVevar);
  LH_FIELD(f, soundPlaying);
  LH_METHOD(f, vevar);
  LH_METHOD(f, vevarInte);
}

void stopRopeTrigger::onTriggerEnter(engine::Collider& other) {
  if (!other.object().compareTag("stoprope")) return;
  playerVevar& well = componentOn<playerVevar>(vevaHolder);
  // With noMoreVev set, playerVevar::update returns before its own stop, so the hold, the button
  // and the sound flag are reset here.
  well.noMoreVev = true;
  well.playerHoldButton = false;
  vev->setTag("Untagged");
  vevButton->setActive(false);
  componentOn<vevarBrunnLjud>(brunnsLjud).PlayerVevar = false;
}

void stopRopeTrigger::fields(engine::Fields& f) {
  LH_FIELD(f, vevaHolder);
  LH_FIELD(f, vev);
  LH_FIELD(f, vevButton);
  LH_FIELD(f, brunnsLjud);
}

}  // namespace game
