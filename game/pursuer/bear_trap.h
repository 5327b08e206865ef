#pragma once
// The bear trap: dropped by her after a fruitless search, it lies armed for two minutes. It snaps
// on the player (and holds him until he frees himself), on a thrown or dropped item, when he
// crawls over it in a hole, or when it is shot; every snap calls her to it. A trap that holds
// him is tagged "BearTrapActivated" so the freeing ray and the day end can find it.
#include <array>
#include <string_view>

#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/template.h"

namespace engine {
class Collider;
}

namespace game {

class EnemyAIMorga;

// The item tags that spring a trap when the thing lands in it.
inline constexpr std::array<std::string_view, 26> kTrapSpringingItemTags = {
    "vas",       "vas2",     "hammer",       "hanglockkey", "exitkey",    "avbitare",   "safekey",
    "weaponkey", "armborst", "arrow",        "screwdriver", "plankawalk", "battery",    "kugg1",
    "kugg2",     "melon",    "playhousekey", "shotgun",     "book",       "specialkey", "meat",
    "wrench",    "gascan",   "carbattery",   "topplock",    "sparkplug"};
bool springsTrap(std::string_view itemTag);

class BearTrap final : public engine::Component {
  COMPONENT_TYPE(BearTrap)

 public:
  static constexpr const char* kHoldingTag = "BearTrapActivated";
  static constexpr const char* kSnapClip = "Beartrap";
  static constexpr float kLife = 120;  // an armed trap nobody touches goes after this
  static constexpr float kLifeAfterItem = 20;
  static constexpr float kLifeAfterShot = 10;
  static constexpr float kTrappedHeight = 2.31f;  // his capsule while held: he sinks to his knees

  bool beartrapOn = false;
  bool beartrapShot = false;
  engine::Ref<engine::Object> Morga;  // "MorgaParent", found at creation
  engine::Template spawnObject;       // the noise marker
  engine::SoundName ObjectLjud;       // the snap
  engine::SoundName BeartrapOnFloor;  // landing on the floor
  // Found again every frame by name; while one is switched off the last one found is kept.
  engine::Ref<engine::Object> joystick, footstepScriptHolder, player, playerHead, crawlButtonParent, crawlButton,
      allBedButtons;
  float timer = kLife;
  bool timerStart = false;
  bool playerStuck = false;
  engine::Ref<engine::Object> gameController;  // "GameController", found at creation

  void awake() override;
  void update() override;
  void onTriggerEnter(engine::Collider& other) override;
  void fields(engine::Fields& f) override;

  // The shot rule: snaps it without anyone in it; gone kLifeAfterShot later.
  void beartrapDestroyed();

 private:
  void findByName();
  // Frozen, the snap clip and the sound: what every snap does to the trap itself.
  void snap();
  // Calls her and leaves a noise marker at the trap.
  void callHer();
  void holdPlayer();
};

// The nightmare trap breathes ("BeartrapLive") from 2 s after it appears until it snaps.
class organicBeartrap final : public engine::Component {
  COMPONENT_TYPE(organicBeartrap)

 public:
  static constexpr const char* kLiveClip = "BeartrapLive";
  static constexpr float kLiveAfter = 2;

  void start() override;
  void update() override;
  void fields(engine::Fields& f) override;
};

}  // namespace game
