#include "game/interaction/weapons.h"

#include <string>

#include "engine/anim/animation.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/button.h"
#include "game/common/scene_access.h"
#include "game/interaction/pick_up.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "game/pursuer/sound_effects.h"

namespace game {

namespace {
void playLegacy(const engine::Ref<engine::Object>& holder, std::string_view clip) {
  componentOn<engine::Animation>(holder).play(clip);
}

// She is put down: the teddy and the spider no longer call her, whichever weapon did it.
void knockOut(EnemyAIMorga& her, bool EnemyAIMorga::*by) {
  her.*by = true;
  her.spiderIsDead = false;
  her.playerHaveTeddy = false;
}
}  // namespace

// ---- the crossbow --------------------------------------------------------------------------------

void ShootArrow::update() {
  // The arrow flies at what the sight points at; with nothing in reach a press waits until there is.
  const auto aim = engine::physics(world()).raycast(SeeRay->transform().position(), SeeRay->transform().forward(),
                                                    kReach, kWeaponRayMask);
  if (!aim || !shooting) return;
  shooting = false;
  for (auto* off : {&shootButton, &laddad, &Arrow}) (*off)->setActive(false);
  Oladdad->setActive(true);
  auto& hand = componentOn<PickUp>(arrowCheckHolder);
  hand.armborstArrowOK = hand.haveArrow = false;

  const engine::vec3 from = bulletSpawn->transform().position();
  engine::Object* flying = instantiate(arrow, from, bulletSpawn->transform().rotation());
  if (!flying) throw engine::MissingReference("the crossbow has no arrow to fire");
  const engine::vec3 velocity = glm::normalize(aim->point - from) * kArrowSpeed;
  if (auto* body = flying->getComponent<engine::Rigidbody>()) body->setVelocity(velocity);
  flying->transform().setRotation(engine::lookRotation(velocity));
  componentOn<soundEffects>(soundHolder).CrossbowShoot();
}

void ShootArrow::fields(engine::Fields& f) {
  LH_FIELD(f, SeeRay);
  LH_FIELD(f, arrow);
  LH_FIELD(f, bulletSpawn);
  LH_FIELD(f, shooting);
  LH_FIELD(f, shootButton);
  LH_FIELD(f, arrowCheckHolder);
  LH_FIELD(f, laddad);
  LH_FIELD(f, Oladdad);
  LH_FIELD(f, Arrow);
  LH_FIELD(f, soundHolder);
}

// ---- the shotgun ---------------------------------------------------------------------------------

void shootGun::update() {
  if (!shooting) return;
  shooting = false;
  // The shell is spent, heard and felt whether or not anything is in reach.
  playLegacy(shotgunAnim, "Shoot");
  playLegacy(playerShootAnim, "shootGun");
  shootButton->setActive(false);
  auto& hand = componentOn<PickUp>(ammoCheckHolder);
  hand.oldShotgunLoaded = false;
  hand.ammo->setActive(false);  // the spent shell leaves the breech
  componentOn<soundEffects>(soundHolder).GunShoot();
  instantiate(morgaHearSound, noiceDP->transform().position(), noiceDP->transform().rotation());

  const engine::vec3 along = SeeRay1->transform().forward();
  const auto hit = engine::physics(world()).raycast(SeeRay1->transform().position(), along, kReach, kWeaponRayMask);
  if (!hit) return;
  if (hit->rigidbody) hit->rigidbody->addForceAtPosition(along * float(power), hit->point);
  strike(*hit);
}

bool shootGun::strike(const engine::RaycastHit& hit) {
  struct Struck {
    std::string_view tag;
    void (*does)(shootGun&, engine::Object&);
  };
  static constexpr Struck kStruck[] = {
      {"morga",
       [](shootGun& g, engine::Object&) { knockOut(componentOn<EnemyAIMorga>(g.Morga), &EnemyAIMorga::hitByGun); }},
      {"beartrap", [](shootGun&, engine::Object& o) { writeField(o, "BearTrap", "beartrapShot", true); }},
      {"shootbutton", [](shootGun&, engine::Object& o) { callOperation(o, "shootSpiderButton", "closeSpiderlucka"); }},
      {"spidernest",
       [](shootGun& g, engine::Object&) {
         // A spider that is biting him already is not called away by a shot at its nest.
         if (!readFlag(*g.Spider, "spiderControll", "SpiderBitePlayer"))
           writeField(*g.Spider, "spiderControll", "huntPlayer", true);
       }},
      {"Spider", [](shootGun& g, engine::Object&) { callOperation(*g.Spider, "spiderControll", "spiderIsDead"); }},
      {"gascan",
       [](shootGun& g, engine::Object& o) {
         // Only the first can goes up; the house has one explosion in it.
         if (g.shootingOnGascan) return;
         g.shootingOnGascan = true;
         callOperation(o, "explode", "explodeNow");
       }},
      {"rat1", [](shootGun& g, engine::Object&) { writeField(*g.rat1, "ratController", "Waittimer", kRatWait); }},
      {"rat2", [](shootGun& g, engine::Object&) { writeField(*g.rat2, "ratController", "Waittimer", kRatWait); }},
  };
  if (!hit.object) return false;
  for (const Struck& s : kStruck) {
    if (s.tag != hit.object->tag()) continue;
    s.does(*this, *hit.object);
    return true;
  }
  return false;
}

void shootGun::fields(engine::Fields& f) {
  LH_FIELD(f, SeeRay1);
  LH_FIELD(f, Morga);
  LH_FIELD(f, playerShootAnim);
  LH_FIELD(f, shooting);
  LH_FIELD(f, shootButton);
  LH_FIELD(f, power);
  LH_FIELD(f, ammoCheckHolder);
  LH_FIELD(f, shotgunAnim);
  LH_FIELD(f, soundHolder);
  LH_FIELD(f, morgaHearSound);
  LH_FIELD(f, noiceDP);
  LH_FIELD(f, Spider);
  LH_FIELD(f, shootingOnGascan);
  // The rats are still to come to the house; a shot at one without them is reported.
  f.optional("rat1", rat1);
  f.optional("rat2", rat2);
}

// ---- the fire buttons ----------------------------------------------------------------------------

template <class W>
void FireButton<W>::start() {
  engine::Ref<engine::Component> self(this);
  btn1->addClickListener([self, this] {
    if (self) TaskOnClick();
  });
}

template <class W>
void FireButton<W>::TaskOnClick() {
  componentOn<W>(shootHolder).shooting = true;
}

template <class W>
void FireButton<W>::fields(engine::Fields& f) {
  LH_FIELD(f, shootHolder);
  LH_FIELD(f, btn1);
  LH_METHOD(f, TaskOnClick);
}

template class FireButton<ShootArrow>;
template class FireButton<shootGun>;

// ---- the flying arrow ----------------------------------------------------------------------------

void arrowHit::start() {
  findHer();
  invoke(kLiveSeconds, [this] { timer = true; });
}

// Found again every frame: she may be switched off and on again while the arrow flies.
void arrowHit::update() { findHer(); }

void arrowHit::findHer() {
  if (auto* her = find("MorgaParent")) Morga = engine::Ref<engine::Object>(her);
}

void arrowHit::onTriggerEnter(engine::Collider& other) {
  if (timer || noMoreHit || other.object().tag() != "morga") return;
  noMoreHit = true;
  knockOut(componentOn<EnemyAIMorga>(Morga), &EnemyAIMorga::hitByArrow);
  engine::Object& self = object();
  if (auto* body = self.getComponent<engine::Rigidbody>()) {
    body->setVelocity(engine::vec3(0));
    body->isKinematic = true;
  }
  self.transform().translate(engine::vec3(0, 0, depth));
  self.transform().setRotation(engine::lookRotation(engine::vec3(1, 0, 0)));
  for (auto* c : self.getComponents<engine::Collider>()) destroy(c);
  self.setParent(&other.object(), true);
  setEnabled(false);
  // It stays in her a while, then lies as a plain arrow to be picked up again.
  engine::Ref<engine::Object> stuck(&self);
  invoke(kStuckSeconds, [this, stuck] {
    if (!stuck) return;
    instantiate(arrow, stuck->transform().position(), stuck->transform().rotation());
    destroy(stuck.get());
  });
}

void arrowHit::fields(engine::Fields& f) {
  LH_FIELD(f, timer);
  LH_FIELD(f, noMoreHit);
  LH_FIELD(f, depth);
  f.foundAtStart("Morga", Morga);
  LH_FIELD(f, arrow);
}

}  // namespace game
