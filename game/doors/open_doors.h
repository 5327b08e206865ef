#pragma once
// The player's door control: every frame a short ray from the view reads the tag of what is in
// front of him; a door, drawer, lid, lever or switch shows the open button, and a press of the
// button (pressOpenDoor) plays the thing's clip or runs its one-shot action. Which tag does what
// is the table in door_control_rows.cpp; the door components write the new state tags.
#include <string_view>

#include "engine/core/assets.h"
#include "engine/core/component.h"

namespace engine {
class Button;
class NavMeshObstacle;
struct RaycastHit;
}  // namespace engine

namespace game {

struct DoorControlRow;

class openDoors final : public engine::Component {
  COMPONENT_TYPE(openDoors)

 public:
  static constexpr float kRayLength = 4;
  static constexpr float kHintSeconds = 3;
  static constexpr float kBarSettle = 1;  // the sauna bar's move
  static constexpr float kBastuTimerSwitchedOff = 20;

  int layerMask = 256;  // layer 8, the player's own; complemented at creation
  engine::Ref<engine::Object> doorRay, openDoorButton;
  bool openTheDoor = false;  // pressed and not yet consumed
  bool playSound = false;    // the one-shot of this press has run
  bool playerTaken = false;  // caught or escaping: the control is off
  engine::Ref<engine::Object> morga, footstepScriptHolder, microSparks, bloodScreenHolder;
  bool playerFanHurt = false;
  bool garageportLock = false;  // the garage padlock is off
  engine::Ref<engine::Object> garageportAnimHolder, carSensorFront, objectsHolder;
  engine::Ref<engine::Object> needCarkeyText, garageportLockedText;
  bool textTimerOnOff = false;
  float textTimer = 0;
  bool canJumpOut = false, canJumpIn = false;
  engine::Ref<engine::Object> winController, checkPcrouch;
  engine::Ref<engine::Object> giljotin, secretDoor, secretDoorTrigger;
  engine::Ref<engine::Object> bastuSpak, bastuSteam, bastuBom, bastuDoor;
  engine::Ref<engine::NavMeshObstacle> bastuDoorCarv;
  engine::Ref<engine::Object> noiceObjectBastu, tavelspak, bokhylla;
  engine::SoundName doorLockedLjud, microDoor, fingerFan, giljotinLjud, secretDoorButton, garagePortSound,
      bakluckaLocked, brokenCarDoor, switchOnOff, bastuBomNer, bokhyllaLjud;

  void awake() override { layerMask = ~layerMask; }
  void update() override;
  void fields(engine::Fields& f) override;

  // One frame of the control without the frame clock (the benchmark and the tests call it).
  void controlFrame(float dt);
  engine::Sequence barDown();
  engine::Sequence barUp();
  // The row the last frame acted on (nullptr: nothing hit, or a tag outside the table).
  const DoorControlRow* lastRow() const { return lastRow_; }

  // The effects of the rows that break the plain shape.
  void bootLocked(engine::Object& hit);
  void garagePort(engine::Object& hit);
  void microwave(engine::Object& hit);
  void fanHurt(engine::Object& hit);
  void window(engine::Object& hit);
  void guillotineLever(engine::Object& hit);
  void secretDoorPress(engine::Object& hit);
  void saunaSwitchOn(engine::Object& hit);
  void saunaSwitchOff(engine::Object& hit);
  void saunaBarDown(engine::Object& hit);
  void saunaBarUp(engine::Object& hit);
  void carDoorDrops(engine::Object& hit);
  void paintingLever(engine::Object& hit);

  // Whether a row's button shows at all.
  bool fanNotHurt() const { return !playerFanHurt; }
  bool saunaDoorClosed() const;
  bool notCrouching() const;

 private:
  void apply(const DoorControlRow& row, engine::Object& hit);
  void showButton(bool on) { openDoorButton->setActive(on); }
  void startHint(const engine::Ref<engine::Object>& text);
  void oneShot(const engine::SoundName& clip);

  const DoorControlRow* lastRow_ = nullptr;
};

// The open button: a click is one request to the control.
class pressOpenDoor final : public engine::Component {
  COMPONENT_TYPE(pressOpenDoor)

 public:
  engine::Ref<engine::Object> dooropener;  // carries openDoors
  engine::Ref<engine::Button> btn1;

  void start() override;
  void TaskOnClick();
  void fields(engine::Fields& f) override;
};

}  // namespace game
