#pragma once
// The open-close family: every door, drawer, cabinet door and car lid that keeps its state in its
// tag. Whoever wants one to move plays its clip; the member notices the clip, plays its sound,
// tags itself "Untagged" while it moves and writes the new state tag after its settle delay.
// One behaviour (OpenCloseDoor) and one row per member (DoorMember); each member is registered
// under its own type name, as the scenes name them.
#include <array>
#include <cstddef>
#include <string_view>

#include "engine/core/assets.h"
#include "engine/core/component.h"

namespace engine {
class Animation;
class Collider;
class NavMeshObstacle;
}  // namespace engine

namespace game {

// What a member does with colliders while it moves.
enum class WhileMoving {
  PassThrough,            // DoorMoving: the player entering its trigger passes through the leaf
  PassThroughPlayerOnly,  // the same, but only the player's collisions are restored afterwards
  ColliderOff,            // the leaf's own collider is off until the settle
  Nothing,
};

// The sounds a member plays, by the field each is listed under (nullptr: the member has none).
// Where close names the same field as open, one clip serves both ways.
struct DoorSounds {
  const char* open;
  const char* close;
  const char* locked;
  const char* unlock;  // instead of open, when the door opens from its locked tag
};

struct DoorMember {
  const char* typeName;
  const char* openClip;
  const char* closeClip;
  const char* lockedClip;  // nullptr: locked clips are ignored
  const char* openTag;
  const char* closedTag;
  const char* lockedTag;  // nullptr: never locked by the member itself
  float openSettle;
  float closeSettle;
  DoorSounds sounds;
  WhileMoving moving;
  bool carvesWhileOpen;      // `Innerdoor` carves the mesh from the opening to the close settle
  bool practiceObstacleOff;  // in Practice its own obstacle `obs` is off
  float selfCloseAfter;      // > 0: plays "InnerdoorClose" on itself this long after the open settle
  float rattleSeconds;       // how long a rattle refuses the next one
  bool closeClearsLocked;    // the close settle ends a rattle in progress
  bool closeLocks;           // the close settle writes the locked tag instead of the closed one

  const char* settledClosedTag() const { return closeLocks ? lockedTag : closedTag; }
};

inline constexpr DoorSounds kInnerDoorSounds{"doorOpen", "doorClose", "doorLockedLjud", "doorUnLockedLjud"};
inline constexpr DoorSounds kLidSounds{"doorOpen", "doorClose", nullptr, nullptr};
inline constexpr DoorSounds kOneSound{"doorLjud", "doorLjud", nullptr, nullptr};
inline constexpr const char* kSelfCloseClip = "InnerdoorClose";

// clang-format off
inline constexpr DoorMember kInnerDoor{"OpenCloseDoors", "InnerdoorOpen", "InnerdoorClose", "InnerdoorLocked",
    "innerdoorOpen", "innerdoorClosed", "innerdoorLocked", 1, 1, kInnerDoorSounds, WhileMoving::PassThrough, true, true, 0, 1, true, false};
inline constexpr DoorMember kSelfLockingDoor{"OpenCloseDoorVind", "InnerdoorOpen", "InnerdoorClose", "InnerdoorLocked",
    "innerdoorOpen", "innerdoorClosed", "innerdoorLocked", 1, 1, kInnerDoorSounds, WhileMoving::PassThrough, true, true, 3, 1.3f, true, true};
inline constexpr DoorMember kBackDoor{"OpenCloseBackdoor", "BackDoorOpen", "BackDoorClose", "BackDoorLocked",
    "innerdoorOpen", "innerdoorClosed", "innerdoorLocked", 1, 1, kInnerDoorSounds, WhileMoving::PassThrough, true, false, 3, 1.3f, true, true};
inline constexpr DoorMember kSmallDoor{"OpenCloseSmallDoors", "SmallDoorOpen", "SmallDoorClose", "SmallDoorLocked",
    "smalldoorOpen", "smalldoorClosed", "smalldoorLocked", 1, 1, {"doorOpen", "doorClose", "doorLockedLjud", nullptr},
    WhileMoving::PassThroughPlayerOnly, true, true, 0, 1, false, false};
inline constexpr DoorMember kGarde1{"OpenCloseGarde1", "Garde1Open", "Garde1Close", nullptr,
    "garde1Open", "garde1Closed", nullptr, 0.5f, 0.5f, {"doorLjud", "doorLjud2", nullptr, nullptr},
    WhileMoving::ColliderOff, true, false, 0, 1, true, false};
inline constexpr DoorMember kKitchenDoor1{"OpenCloseKitchenDoor1", "KitchenDoor1Open", "KitchenDoor1Close", nullptr,
    "kitchenDoor1Open", "kitchenDoor1Closed", nullptr, 0.5f, 0.5f, kOneSound, WhileMoving::ColliderOff, true, false, 0, 1, true, false};
inline constexpr DoorMember kKitchenDoor2{"OpenCloseKitchenDoor2", "KitchenDoor2Open", "KitchenDoor2Close", nullptr,
    "kitchenDoor2Open", "kitchenDoor2Closed", nullptr, 0.5f, 0.5f, kOneSound, WhileMoving::ColliderOff, false, false, 0, 1, true, false};
inline constexpr DoorMember kKyl{"OpenCloseKyl", "KylOpen", "KylClose", nullptr,
    "kylOpen", "kylClosed", nullptr, 0.5f, 0.5f, kOneSound, WhileMoving::ColliderOff, true, false, 0, 1, true, false};
inline constexpr DoorMember kLoda1{"OpenCloseLoda1", "Loda1Open", "Loda1Close", nullptr,
    "loda1Open", "loda1Closed", nullptr, 0.5f, 0.5f, {"LodaUt", "LodaIn", nullptr, nullptr}, WhileMoving::Nothing, false, false, 0, 1, true, false};
inline constexpr DoorMember kLoda2{"OpenCloseLoda2", "Loda2Open", "Loda2Close", nullptr,
    "loda2Open", "loda2Closed", nullptr, 0.5f, 0.5f, {"LodaUt", "LodaIn", nullptr, nullptr}, WhileMoving::Nothing, false, false, 0, 1, true, false};
inline constexpr DoorMember kVitrinR{"openCloseVitrindoorR", "VitrindoorHallOpen", "VitrindoorHallClose", nullptr,
    "vitrindoorRopen", "vitrindoorRclosed", nullptr, 1, 1, kOneSound, WhileMoving::ColliderOff, true, false, 0, 1, true, false};
inline constexpr DoorMember kVitrinL{"openCloseVitrindoorL", "VitrindoorHallLOpen", "VitrindoorHallLClose", nullptr,
    "vitrindoorLopen", "vitrindoorLclosed", nullptr, 1, 1, kOneSound, WhileMoving::ColliderOff, true, false, 0, 1, true, false};
inline constexpr DoorMember kVitrinVRL{"openCloseVitrindoorVRL", "VitrindoorVRLOpen", "VitrindoorVRLClose", nullptr,
    "vitrindoorVRLopen", "vitrindoorVRLclosed", nullptr, 1, 1, kOneSound, WhileMoving::ColliderOff, true, false, 0, 1, true, false};
inline constexpr DoorMember kVitrinVRR{"openCloseVitrindoorVRR", "VitrindoorVRROpen", "VitrindoorVRRClose", nullptr,
    "vitrindoorVRRopen", "vitrindoorVRRclosed", nullptr, 1, 1, kOneSound, WhileMoving::ColliderOff, true, false, 0, 1, true, false};
inline constexpr DoorMember kBaklucka{"openCloseBaklucka", "bakluckaOpen", "bakluckaClose", nullptr,
    "bakluckaOpen", "bakluckaClosed", "bakluckaLocked", 1, 1, kLidSounds, WhileMoving::PassThrough, false, false, 0, 1, true, false};
inline constexpr DoorMember kMotorhuv{"openCloseMotorhuv", "motorhuvOpen", "motorhuvClose", nullptr,
    "motorhuvOpen", "motorhuvClosed", nullptr, 1, 1, kLidSounds, WhileMoving::PassThrough, false, false, 0, 1, true, false};
// clang-format on

inline constexpr std::array<const DoorMember*, 16> kDoorMembers{
    &kInnerDoor, &kSelfLockingDoor, &kBackDoor, &kSmallDoor, &kGarde1,    &kKitchenDoor1, &kKitchenDoor2, &kKyl,
    &kLoda1,     &kLoda2,           &kVitrinR,  &kVitrinL,   &kVitrinVRL, &kVitrinVRR,    &kBaklucka,     &kMotorhuv};

// The shared behaviour; a member is this with its row (DoorOf below).
class OpenCloseDoor : public engine::Component {
 public:
  bool DoorOpen = false;
  bool DoorMoving = false;
  bool doorLocked = false;                         // a rattle is in progress
  engine::Ref<engine::NavMeshObstacle> Innerdoor;  // the swung leaf's obstacle, carving while open
  engine::Ref<engine::NavMeshObstacle> obs;        // the door's own obstacle

  const DoorMember& member() const { return member_; }
  bool listsDoorMoving() const {
    return member_.moving == WhileMoving::PassThrough || member_.moving == WhileMoving::PassThroughPlayerOnly;
  }

  void start() override;
  void update() override;
  void onTriggerEnter(engine::Collider& other) override;
  void fields(engine::Fields& f) override;

 protected:
  explicit OpenCloseDoor(const DoorMember& member) : member_(member) {}

 private:
  enum Sound : std::size_t { kOpen, kClose, kLocked, kUnlock, kSounds };

  void beginOpening();
  void beginClosing();
  void beginRattle();
  engine::Sequence openSettle();
  engine::Sequence closeSettle();
  engine::Sequence rattleTimer();
  void play(Sound sound);
  // The leaf's solid collider (the first collider on the door that is not a trigger).
  engine::Collider* leafCollider() const;
  void setCarving(bool on);

  const DoorMember& member_;
  engine::Animation* clips_ = nullptr;
  engine::SequenceHandle settle_;
  std::array<engine::SoundName, kSounds> sounds_;
};

template <const DoorMember& Member>
class DoorOf final : public OpenCloseDoor {
 public:
  static constexpr const char* kTypeName = Member.typeName;
  const char* typeName() const override { return kTypeName; }
  DoorOf() : OpenCloseDoor(Member) {}
};

using OpenCloseDoors = DoorOf<kInnerDoor>;
using OpenCloseDoorVind = DoorOf<kSelfLockingDoor>;
using OpenCloseBackdoor = DoorOf<kBackDoor>;
using OpenCloseSmallDoors = DoorOf<kSmallDoor>;
using OpenCloseGarde1 = DoorOf<kGarde1>;
using OpenCloseKitchenDoor1 = DoorOf<kKitchenDoor1>;
using OpenCloseKitchenDoor2 = DoorOf<kKitchenDoor2>;
using OpenCloseKyl = DoorOf<kKyl>;
using OpenCloseLoda1 = DoorOf<kLoda1>;
using OpenCloseLoda2 = DoorOf<kLoda2>;
using openCloseVitrindoorR = DoorOf<kVitrinR>;
using openCloseVitrindoorL = DoorOf<kVitrinL>;
using openCloseVitrindoorVRL = DoorOf<kVitrinVRL>;
using openCloseVitrindoorVRR = DoorOf<kVitrinVRR>;
using openCloseBaklucka = DoorOf<kBaklucka>;
using openCloseMotorhuv = DoorOf<kMotorhuv>;

}  // namespace game
