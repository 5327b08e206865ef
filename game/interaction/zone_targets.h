#pragma once
// Targets that act while the player stands in their zone with the right item: the picture frame
// takes the picture pieces, the shotgun table the three shotgun parts, the cradle the teddy put
// down into it.
#include <array>

#include "engine/core/assets.h"
#include "engine/core/component.h"

namespace engine {
class Shader;
}

namespace game {

class tavelbitTrigger final : public engine::Component {
  COMPONENT_TYPE(tavelbitTrigger)

 public:
  static constexpr std::size_t kPieces = 4;
  engine::Ref<engine::Object> checkTavelbitar;                // carries PickUp
  engine::Ref<engine::Object> checkTavla;                     // carries startNewDay
  std::array<engine::Ref<engine::Object>, kPieces> tbRam{};   // tb1Ram..: the pieces in the frame
  std::array<engine::Ref<engine::Object>, kPieces> tbHand{};  // tb1Hand..: the held models
  engine::Ref<engine::Object> dropObjectButton, mittenRing, soundHolder;

  void onTriggerStay(engine::Collider& other) override;
  void fields(engine::Fields& f) override;
};

class DeliverShotgunParts final : public engine::Component {
  COMPONENT_TYPE(DeliverShotgunParts)

 public:
  static constexpr std::size_t kParts = 3;
  engine::Ref<engine::Object> Player;  // carries PickUp
  std::array<bool, kParts> shotgunPart{};
  std::array<engine::Ref<engine::Object>, kParts> shotgunPartTable{}, shotgunPartHand{};
  engine::Ref<engine::Object> dropObjectButton, Shotgun, moreAmmo;
  engine::SoundName placeObjectSound;

  void onTriggerStay(engine::Collider& other) override;
  void fields(engine::Fields& f) override;
};

class teddyInVagga final : public engine::Component {
  COMPONENT_TYPE(teddyInVagga)

 public:
  static constexpr float kFadePerSecond = 0.3f;
  engine::Ref<engine::Object> vesslin;         // the ghost that appears once the teddy is gone
  engine::Ref<engine::Object> teddyTexture;    // unused by the behaviour; kept for the scene
  engine::Ref<engine::Object> gameController;  // carries startNewDay
  engine::Ref<engine::Object> morga;           // the pursuer's root
  bool fadeDown = false;
  const engine::Shader* shader1 = nullptr;
  engine::Ref<engine::Object> MorgaStartPos;

  void awake() override;
  void onTriggerEnter(engine::Collider& other) override;
  void update() override;
  void fields(engine::Fields& f) override;
};

// The teddy put back on the floor where the player can reach it when it falls out of the house.
class teddyFalls final : public engine::Component {
  COMPONENT_TYPE(teddyFalls)

 public:
  engine::Ref<engine::Object> objectResetPos;  // found at start: "ObjectResetPoint"
  engine::Ref<engine::Object> ParentObject;    // the teddy's root with its collider
  engine::Ref<engine::Object> player;          // found at start: "Player"

  void start() override;
  void onTriggerEnter(engine::Collider& other) override;
  void fields(engine::Fields& f) override;

 private:
  void ignorePlayer(engine::Collider& playerCollider);
};

}  // namespace game
