#pragma once
// The cellar cell's door and its two bolts. The door starts open; the security camera shuts it
// on the player, the pursuer opens it again once when she comes for him, and with both bolts
// out it breaks loose and falls out of its frame.
#include "engine/core/assets.h"
#include "engine/core/component.h"

namespace engine {
class Animation;
class Collider;
}  // namespace engine

namespace game {

class prisonDoorOpenClose final : public engine::Component {
  COMPONENT_TYPE(prisonDoorOpenClose)

 public:
  static constexpr float kSettleSeconds = 1;
  static constexpr float kHintAfter = 30;     // the bolts sparkle if he is still shut in
  static constexpr float kFallsAfter = 2;     // both bolts out: the door falls
  static constexpr float kRemovedAfter = 15;  // ... and is cleared away

  bool DoorOpen = true;
  bool DoorMoving = false;
  bool doorLocked = false;
  bool sprint1Bort = false, sprint2Bort = false;  // the bolt has been taken out
  bool doorFree = false;
  bool doorOpenAgain = false;
  engine::SoundName doorOpen, doorClose;
  engine::Ref<engine::Object> sprint1, sprint2, sparcle1, sparcle2;
  engine::Ref<engine::Object> galler, gallerColliders, doorTrigger, camSeeTrigger, camSound, morga;

  void awake() override { DoorOpen = true; }
  void start() override;
  void update() override;
  void onTriggerEnter(engine::Collider& other) override;
  void fields(engine::Fields& f) override;

  engine::Sequence openSettle();
  engine::Sequence closeSettle();
  engine::Sequence breakLoose();

 private:
  void playSound(const engine::SoundName& clip);
  engine::Collider* leafCollider() const;
  // Each bolt and sparkle is touched only while its named object is still in the scene.
  void tagBolts(const char* tag1, const char* tag2);

  engine::Animation* clips_ = nullptr;
};

// A bolt of the prison door: the bolt handler plays "sprintAnim" on it; it then drops out and
// is cleared away.
class sprintScript final : public engine::Component {
  COMPONENT_TYPE(sprintScript)

 public:
  bool sprintGone = false;
  engine::Ref<engine::Object> sparcle1;

  void update() override;
  void fields(engine::Fields& f) override;
  engine::Sequence dropOut();
};

}  // namespace game
