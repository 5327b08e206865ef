#pragma once
// The look-at loop on the player's hand holder: every few frames a short ray from the view reads
// the tag of what the player looks at and calls that tag's handler; the same pass carries out a
// requested drop or plank placement and ends hints whose time is up. The hand, drop and place
// buttons only set the latches below; the next pass acts on them.
#include <array>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/template.h"
#include "game/interaction/hand_rows.h"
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

  // What the targets use (use_on_targets.cpp): the components they reach, their sounds, and the
  // objects they show, hide, move or set free.
  engine::Ref<engine::Object> doorRayHolder, prisonDoor, skruvPlatta, skruvPlattaOutside, giljotin, spider,
      brunnsvevsHolder;
  engine::SoundName klippKabel, taBortPlanka, doorLocked, safeDoordoorLocked, safeDoorOpen, vapenDoorOpen, hitCam,
      placeBattery, placebrunnsvev, placeMelon, drarIspak, meatPlate, skruva, vind2Lockopen, vind2Dooropen;
  engine::Ref<engine::Object> LampaDoor1, LampaDoor2, avklipptKabel, avklipptKabelCellar, avklipptKabelVind, KabelVind,
      fan, fanCollider, Bom, DdoorLock, playhouseDoor, batterySpak, batteryOnPlace, kamera, kameraBroken,
      kameraSeeTrigger, galler, gallerColliders, giljoCutArea, melonInPlace, kugg1inPlace, kugg2inPlace, playHouseLucka,
      brunnsvevInPlace, topplockInPlace, carbatteryInPlace, sparkPlugInPlace, sparkPlugCable, meatOnPlate,
      spiderTrigger, specialkeyLock, specialkeyDoor, specialkeyInPlace, secretWall, bookInPlace, extremeLockOn,
      extremeLockOff;
  engine::Ref<engine::Object> MorgaStartPos;  // where the pursuer is put back
  bool kugg1OK = false, kugg2OK = false;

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

  // The hand button's frame around a row's effect (see hand_rows.h).
  void applyHandRow(const HandRow& row, const engine::RaycastHit& hit);
  // The row of a held item, taking the looked-at object as its effect.
  static const HandRow& itemRow(std::size_t item);
  // The row of a target tag, or nullptr while that target is still to come.
  static const HandRow* targetRow(std::string_view tag);
  // Every target's row, in the order the look loop compares the tags.
  static std::span<const HandRow> targetRows();

  // What he carries goes out of sight while he sits in the car (the hand holder runs the look
  // loop, so it stays on), and what was shown comes back as he gets out.
  void stowHeld();
  void unstowHeld();

  // The have flag of the hand model `model` ("battery", "hammare"...); throws on an unknown one.
  bool& have(std::string_view model);
  // The handler the last pass called ("Rayhammer", "RayOther", "OtherDo1"...).
  std::string_view lastHandler() const { return lastHandler_; }

 private:
  // Where a put-down copy appears, and whether the drop button (not a swap) put it there.
  struct PutDownAt {
    engine::vec3 at;
    engine::quat turn;
    bool isDrop;
  };
  // The extra steps of one held item; an item without a row has none.
  struct ItemHooks {
    std::string_view model;
    void (PickUp::*inHand)() = nullptr;                   // once its model shows, before its flag
    void (PickUp::*held)() = nullptr;                     // once its flag is set
    void (PickUp::*putDown)(const PutDownAt&) = nullptr;  // once its copy is made
    bool swapsShotgunParts = true;                        // the shotgun's pick-up leaves a held part alone
  };
  static const ItemHooks& hooksOf(std::size_t item);

  void clearLookFeedback();
  void smallDoorFeedback();
  // The arrow and the shells load the weapon in hand (weapon_loading.cpp).
  void loadWeapon(std::string_view tag, const engine::RaycastHit& hit);
  void loadCrossbow(const engine::RaycastHit& hit);
  void loadShotgun(const engine::RaycastHit& hit);
  // A hint shown without restarting the clock or hiding the others.
  void raiseHint(std::string_view name);
  void takeItem(const HandRow& row, const engine::RaycastHit& hit);
  // Puts a held item down at `point`: a copy of its template, then its put-down extras.
  void putDown(std::size_t item, engine::Object& point, bool isDrop);
  void placePlank();
  void playPickUpSound(PickUpSound sound);

  // Items' extra steps (the rows of hooksOf).
  void crossbowUnloaded();
  void plankSwapped();
  void shotgunInHand();
  void sprayInHand();
  void melonHint();
  void teddyHeld();
  void carKeyHeld();
  void sprayButtonUp();
  void remoteButtonUp();
  void crossbowDown(const PutDownAt& where);
  void plankDown(const PutDownAt& where);
  void teddyDown(const PutDownAt& where);
  void shotgunDown(const PutDownAt& where);
  void carKeyDown(const PutDownAt& where);
  void sprayDown(const PutDownAt& where);
  void remoteDown(const PutDownAt& where);

  // The data steps of a target row, then the hint a press without the item answers with.
  void applySteps(const TargetSteps& steps, const engine::RaycastHit& hit);
  void answerMissing(const HandRow& row, const engine::RaycastHit& hit);
  void targetFields(engine::Fields& f);

  // Targets' effects that break the row's shape (the rows of targetRow).
  void switchNotFound(const HandRow& row, const engine::RaycastHit& hit);
  void prisonDoorLocked(const HandRow& row, const engine::RaycastHit& hit);
  void exitDoorPlank(const HandRow& row, const engine::RaycastHit& hit);
  void atticPlankLoose(const HandRow& row, const engine::RaycastHit& hit);
  void playhouseDoorUnlocked(const HandRow& row, const engine::RaycastHit& hit);
  void pictureFrame(const HandRow& row, const engine::RaycastHit& hit);
  void cameraBroken(const HandRow& row, const engine::RaycastHit& hit);
  void cogwheelFitted(const HandRow& row, const engine::RaycastHit& hit);
  void meatOnThePlate(const HandRow& row, const engine::RaycastHit& hit);
  void atticLockSounds(const HandRow& row, const engine::RaycastHit& hit);
  void bookPlaced(const HandRow& row, const engine::RaycastHit& hit);
  void playOn(engine::Object& o, const engine::SoundName& clip);
  void show(const engine::Ref<engine::Object>& o, bool on) { o->setActive(on); }

  engine::SequenceHandle loop_;
  std::string_view lastHandler_;
  std::vector<std::pair<engine::Ref<engine::Object>, std::size_t>> stowed_;  // a hand look, its item
};

}  // namespace game
