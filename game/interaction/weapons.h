#pragma once
// The crossbow and the shotgun fire through their own buttons: a click raises the `shooting`
// latch of the weapon's firing component, which acts on it in its next frame. The crossbow's
// arrow flies on its own body and reports its hit on her through arrowHit; the shotgun's shot is
// a short ray whose hit is read by the struck object's tag.
#include <string_view>

#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/template.h"

namespace engine {
class Button;
class Collider;
struct RaycastHit;
}  // namespace engine

namespace game {

// Every layer but 2, where the trigger zones lie.
inline constexpr int kWeaponRayMask = -5;

class ShootArrow final : public engine::Component {
  COMPONENT_TYPE(ShootArrow)

 public:
  static constexpr float kReach = 100.0f;
  static constexpr float kArrowSpeed = 30.0f;

  engine::Ref<engine::Object> SeeRay;
  engine::Template arrow;
  engine::Ref<engine::Object> bulletSpawn;
  bool shooting = false;
  engine::Ref<engine::Object> shootButton, arrowCheckHolder, laddad, Oladdad, Arrow, soundHolder;

  void update() override;
  void fields(engine::Fields& f) override;
};

class shootGun final : public engine::Component {
  COMPONENT_TYPE(shootGun)

 public:
  static constexpr float kReach = 13.0f;
  static constexpr float kRatWait = 100.0f;

  engine::Ref<engine::Object> SeeRay1, Morga, playerShootAnim;
  bool shooting = false;
  engine::Ref<engine::Object> shootButton;
  int power = 500;
  engine::Ref<engine::Object> ammoCheckHolder, shotgunAnim, soundHolder;
  engine::Template morgaHearSound;
  engine::Ref<engine::Object> noiceDP, Spider;
  bool shootingOnGascan = false;
  engine::Ref<engine::Object> rat1, rat2;

  void update() override;
  void fields(engine::Fields& f) override;

  // What the shot does to the object hit, by its tag; false for a tag the shot leaves alone.
  bool strike(const engine::RaycastHit& hit);
};

// The fire buttons: a click raises `shooting` on the weapon component W of shootHolder.
template <class W>
class FireButton : public engine::Component {
 public:
  engine::Ref<engine::Object> shootHolder;
  engine::Ref<engine::Button> btn1;

  void start() override;
  void TaskOnClick();
  void fields(engine::Fields& f) override;
};

class shootArrowButton final : public FireButton<ShootArrow> {
  COMPONENT_TYPE(shootArrowButton)
};

class shootGunButton final : public FireButton<shootGun> {
  COMPONENT_TYPE(shootGunButton)
};

// On a fired arrow: its first touch of her in its first two seconds puts her to sleep and leaves
// the arrow stuck in her; a spent arrow hits nothing.
class arrowHit final : public engine::Component {
  COMPONENT_TYPE(arrowHit)

 public:
  static constexpr float kLiveSeconds = 2.0f;
  static constexpr float kStuckSeconds = 2.0f;

  bool timer = false;  // the arrow is spent
  bool noMoreHit = false;
  float depth = 0.3f;  // how far the head goes in
  engine::Ref<engine::Object> Morga;
  engine::Template arrow;  // the arrow left lying once this one is gone

  void start() override;
  void update() override;
  void onTriggerEnter(engine::Collider& other) override;
  void fields(engine::Fields& f) override;

 private:
  void findHer();
};

}  // namespace game
