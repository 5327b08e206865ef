#pragma once
// The hide buttons of the beds and coffins: one click hides him (his body goes, the view is the
// hiding place's camera, the controls go and she is told where he is), the next brings him out
// at the place's stand point. The beds and the coffins differ only in their rows (flags, headings,
// sounds) and in the coffin's lid, so both share one algorithm.
#include <string>

#include "engine/core/component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class EnemyAIMorga;

// What one hiding place changes: her flags, the view's yaw as he gets in, his heading as he
// comes out, and the two sounds (soundEffects operations).
struct HidingPlaceRow {
  bool EnemyAIMorga::*hiding;  // he is hidden in a place of this kind
  bool EnemyAIMorga::*place;   // and in this one
  float viewYaw;
  float leaveYaw;
  const char* inSound;
  const char* outSound;
};

class HideButton : public engine::Component {
 public:
  bool PlayerHiding = false;
  engine::Ref<engine::Object> player, morga, underBedCam, playerPosition;
  engine::Ref<engine::Object> joystick, crouchButton;
  engine::Ref<engine::Object> dropButtonHolder, shootButtonHolder, shootGunButtonHolder, sprayButtonHolder;
  engine::Ref<engine::Object> spraySoundholder, sprayParticle, sprayButton;
  engine::Ref<engine::Object> pickupButton, openDoorButton, mittenRing;
  engine::Ref<engine::Object> soundHolder;  // soundEffects
  // The button's two faces, as glyph names: to hide, and to come out.
  std::string hideTexture = "hide", UnhideTexture = "unhide";
  engine::Ref<engine::Image> button;
  engine::Ref<engine::Button> btn1;

  void start() override;
  // A button put away by a day end shows the right face the next time it comes up.
  void onEnable() override { showFace(); }
  void TaskOnClick();

 protected:
  virtual const HidingPlaceRow& row() const = 0;
  virtual engine::Ref<engine::Object>& view() = 0;
  virtual void closeOver() {}
  virtual void openUp() {}
  void hideButtonFields(engine::Fields& f);

 private:
  void hide();
  void leave();
  void showFace();
};

// Under one of the three beds; `bed` picks its row.
class bedButton final : public HideButton {
  COMPONENT_TYPE(bedButton)

 public:
  static constexpr int kBeds = 3;
  static const HidingPlaceRow kRows[kBeds];

  int bed = 1;  // 1..3
  engine::Ref<engine::Object> underBed;

  void fields(engine::Fields& f) override;

 protected:
  const HidingPlaceRow& row() const override;
  engine::Ref<engine::Object>& view() override { return underBed; }
};

// In the house's coffin (place 1) or the backyard's (place 2); the lid shuts over him.
class coffinButton final : public HideButton {
  COMPONENT_TYPE(coffinButton)

 public:
  static constexpr int kCoffins = 2;
  static const HidingPlaceRow kRows[kCoffins];

  int coffin = 1;  // 1 the house, 2 the backyard
  engine::Ref<engine::Object> inCoffin, coffinLock;
  float lockRotXNer = 0, lockRotXUpp = 0;  // the lid's pitch over him and after he is out

  void fields(engine::Fields& f) override;

 protected:
  const HidingPlaceRow& row() const override;
  engine::Ref<engine::Object>& view() override { return inCoffin; }
  void closeOver() override;
  void openUp() override;
};

}  // namespace game
