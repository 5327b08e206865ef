/*
 * A click on the button spends one of the sprays counted on checkSpray and turns the cloud and the
 * hiss on; sprayRuns turns both off after a second and lets the button work again. Particle
 * contacts write the blindness flags and timer straight into EnemyAIMorga.
 */
#include "game/interaction/pepper_spray.h"

#include "engine/core/fields.h"
#include "engine/ui/button.h"
#include "game/common/scene_access.h"
#include "game/pursuer/enemy_ai_morga.h"

namespace game {

void checkSprayCounter::fields(engine::Fields& f) {
  LH_FIELD(f, sprayEmptyText);
  LH_FIELD(f, sprayCounter);
  clockFields(f);
  LH_METHOD(f, checkingSpray);
}

void sprayPepper::start() {
  sprayTime = false;
  engine::Ref<engine::Component> self(this);
  btn1->addClickListener([self, this] {
    if (self) TaskOnClick();
  });
}

void sprayPepper::TaskOnClick() {
  auto& can = componentOn<checkSprayCounter>(checkSpray);
  // The empty check comes before the running check: the fifth click takes the count from 1 to 0,
  // and a sixth shows the message even while the last cloud is out.
  if (can.sprayCounter <= 0) return can.checkingSpray();
  // A click while it sprays is lost, and costs nothing.
  if (sprayTime) return;
  spray->setActive(true);
  sprayTime = true;
  soundHolder->setActive(true);
  can.sprayCounter -= 1;
  startSequence(sprayRuns());
}

engine::Sequence sprayPepper::sprayRuns() {
  co_await engine::wait(kSpraySeconds);
  spray->setActive(false);
  sprayTime = false;
  soundHolder->setActive(false);
}

void sprayPepper::fields(engine::Fields& f) {
  LH_FIELD(f, spray);
  LH_FIELD(f, soundHolder);
  LH_FIELD(f, btn1);
  LH_FIELD(f, sprayTime);
  LH_FIELD(f, checkSpray);
  LH_METHOD(f, TaskOnClick);
}

void PepperSprayHit::onParticleCollision(engine::Object& other) {
  if (other.tag() != "morga") return;
  auto& her = componentOn<EnemyAIMorga>(morga);
  her.hitByPepper = her.hitByPepperStart = true;
  her.morgaPepperReact = false;
  MorgaClosetrigger->setActive(true);
  // Set, not added: two touches leave 30 seconds, not 60.
  her.blindTimer = kBlindSeconds;
}

void PepperSprayHit::fields(engine::Fields& f) {
  LH_FIELD(f, morga);
  LH_FIELD(f, MorgaClosetrigger);
}

}  // namespace game
