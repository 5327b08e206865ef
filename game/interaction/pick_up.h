#pragma once
// The look-at loop on the player's hand holder: every few frames a short ray from the view reads
// the tag of what the player looks at and calls that tag's handler; the same pass carries out a
// requested drop or plank placement and ends hints whose time is up. The hand, drop and place
// buttons only set the latches below; the next pass acts on them.
#include <array>
#include <string_view>

#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/template.h"
#include "game/interaction/held_items.h"

namespace engine {
struct RaycastHit;
}

namespace game {

struct LookEntry;

class PickUp final : public engine::Component {
  COMPONENT_TYPE(PickUp)

 public:
  static constexpr float kRayLength = 5.0f;
  static constexpr float kHintSeconds = 3.0f;
  static constexpr int kFramesBetweenPasses = 3;

  // One held item: its hand model, have flag and put-down template (field names from the row).
  struct Held {
    engine::Ref<engine::Object> model;
    bool have = false;
    engine::Template put;
  };

  engine::Ref<engine::Object> SeeRay;
  int layerMask = 256;  // layer 8; complemented at start, so the ray sees all but the player's layer
  bool playerTaken = false;
  bool pickUp = false;
  bool dropObject = false;
  bool placeObject = false;
  bool playerInPrison = false;
  engine::Ref<engine::Object> pickUpButton, mittenRing, dropObjectButton, placeObjectButton;
  bool textTimerOnOff = false;
  float textTimer = 0;

  // The plank placed by the loop (the zone sets plankaHighlighted).
  bool plankaHighlighted = false;
  engine::Ref<engine::Object> highlightedPlanka, highlightedPlankaTrigger, plankaHole;

  std::array<Held, kHeldItems.size()> items;
  std::array<engine::Ref<engine::Object>, kNameTexts.size()> nameTexts;
  std::array<engine::Ref<engine::Object>, kHintTexts.size()> hintTexts;

  engine::Ref<engine::Object> dropPoint, dropPointPlanka;
  engine::SoundName plockaUppObject, plockaUppNyckel, plockaUppCrossbow, pickUpTeddy, pickUpGascan;

  // Weapons and the items with extra steps.
  bool haveArrow = false, armborstArrowOK = false, oldShotgunLoaded = false, haveSeenMelonText = false;
  engine::Ref<engine::Object> arrowArmborst, Armborstladdad, ArmborstOladdad, arrowButton, shootArrowRay;
  engine::Template newArrow;
  engine::Ref<engine::Object> oldShotgunAnim, ammo, shootButton, shootRay;
  engine::Ref<engine::Object> sprayButton, sprayParticle, SpraysoundHolder, useRemoteButton;
  engine::Ref<engine::Object> soundHolder, Morga, gameController;

  void start() override;
  void onDisable() override;
  void onDestroy() override;
  void fields(engine::Fields& f) override;

  engine::Sequence lookLoop();
  // One pass of the loop, without its wait.
  void lookPass();
  // Calls the handler of the hit object's tag.
  void dispatch(const engine::RaycastHit& hit);

  void OtherDo1();
  void OtherDo2() { OtherDo1(); }
  void OtherDo3();
  void OtherDo4();
  // The usual way a handler reports what is missing: the hint `name` alone, its clock from 0.
  void showHint(std::string_view name);

  // The have flag of the hand model `model` ("battery", "hammare"...); throws on an unknown one.
  bool& have(std::string_view model);
  // The handler the last pass called ("Rayhammer", "RayOther", "OtherDo1"...).
  std::string_view lastHandler() const { return lastHandler_; }

 private:
  void clearLookFeedback();
  void smallDoorFeedback();
  void pickUpItem(std::size_t item, const engine::RaycastHit& hit);
  void pickUpExtras(std::size_t item);
  void afterFlagExtras(std::size_t item);
  // Puts a held item down at `point`: a copy of its template, then its put-down extras.
  void putDown(std::size_t item, engine::Object& point, bool isDrop);
  void placePlank();
  void playPickUpSound(PickUpSound sound);
  void show(const engine::Ref<engine::Object>& o, bool on) { o->setActive(on); }

  engine::SequenceHandle loop_;
  std::string_view lastHandler_;
};

}  // namespace game
