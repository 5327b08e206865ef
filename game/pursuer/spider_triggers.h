#pragma once
// The volumes of the spider's room. Those that react to the player start and end its hunt and
// give the bite; those that react to the spider (its collider tagged "Spider") are the points it
// runs to: the back-off point and the nest. Each holds the spider object.
#include "engine/core/component.h"

namespace game {

class spiderControll;

// Common to every volume of the room: the spider it steers.
class SpiderVolume : public engine::Component {
 public:
  engine::Ref<engine::Object> Spider;

 protected:
  spiderControll& spider() const;
  // For the points the spider runs to: its biting collider passes through them unseen.
  void keepTheBiteOut();
};

// The spider's zone: entering starts the hunt, leaving ends it.
class spiderTrigger final : public SpiderVolume {
  COMPONENT_TYPE(spiderTrigger)

 public:
  engine::Ref<engine::Object> spiderbackOfPoint;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
  void fields(engine::Fields& f) override;
};

// Once the hunt has begun the zone grows: the large volume replaces the start one.
class spiderHuntPlayer final : public SpiderVolume {
  COMPONENT_TYPE(spiderHuntPlayer)

 public:
  engine::Ref<engine::Object> largeTrigger, startTrigger;
  void onTriggerEnter(engine::Collider& other) override;
  void fields(engine::Fields& f) override;
};

// On the spider's biting collider.
class spiderHitPlayer final : public SpiderVolume {
  COMPONENT_TYPE(spiderHitPlayer)

 public:
  engine::Ref<engine::Object> Player;  // carries playerCaught
  void onTriggerEnter(engine::Collider& other) override;
  void fields(engine::Fields& f) override;
};

// The way out of the room: stepping into it is leaving the zone.
class playerLeaveSpider final : public SpiderVolume {
  COMPONENT_TYPE(playerLeaveSpider)

 public:
  engine::Ref<engine::Object> SpiderTrigger1, SpiderTrigger2, spiderbackOfPoint;
  void onTriggerEnter(engine::Collider& other) override;
  void fields(engine::Fields& f) override;
};

// The back-off point: the spider pauses here, then walks home.
class SpiderBackoff final : public SpiderVolume {
  COMPONENT_TYPE(SpiderBackoff)

 public:
  void start() override { keepTheBiteOut(); }
  void onTriggerEnter(engine::Collider& other) override;
  void fields(engine::Fields& f) override;
};

// The nest: home again, the start zone comes back.
class resetSpider final : public SpiderVolume {
  COMPONENT_TYPE(resetSpider)

 public:
  void start() override { keepTheBiteOut(); }
  engine::Ref<engine::Object> SpiderTrigger1, SpiderTrigger2, spiderbackOfPoint;
  void onTriggerEnter(engine::Collider& other) override;
  void fields(engine::Fields& f) override;
};

}  // namespace game
