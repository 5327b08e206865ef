#pragma once
// The crawl spaces' trigger zones. Inside the crawl hole or the ventilation duct she can neither
// see nor catch him, and the crouch button is put away so that he cannot stand up in there; the
// duct also switches her eyes off. A third zone only puts the crouch button away.
#include "engine/core/component.h"

namespace game {

// Shared by the hole and the duct: what both tell her and do with the button.
class CrawlSpaceZone : public engine::Component {
 public:
  engine::Ref<engine::Object> morga;      // EnemyAIMorga
  engine::Ref<engine::Object> morgaEyes;  // her eye object
  engine::Ref<engine::Object> crouchButton;

  void fields(engine::Fields& f) override;

 protected:
  void crawlIn();
  void crawlOut();
};

// The hole: renewed every step he stays, so a sighting she makes meanwhile is wiped at once.
class crawlHoleTrigger final : public CrawlSpaceZone {
  COMPONENT_TYPE(crawlHoleTrigger)

 public:
  void onTriggerStay(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
};

// The duct: on the way in her eyes go off, so she cannot see him at all until he is out.
class crawlVentilTrumma final : public CrawlSpaceZone {
  COMPONENT_TYPE(crawlVentilTrumma)

 public:
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
};

class hideCrouchButton final : public engine::Component {
  COMPONENT_TYPE(hideCrouchButton)

 public:
  engine::Ref<engine::Object> crouchButton;

  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
  void fields(engine::Fields& f) override;
};

}  // namespace game
