// The plank hole's zone: the ghost plank and the place button while the player stands in it with
// the plank, the look loop laying the plank on the place button, and the one-time hint.
#include <gtest/gtest.h>

#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "game/interaction/pick_up.h"
#include "game/interaction/plank_hole.h"
#include "tests/game/interaction/look_rig.h"

using look_rig::LookRig;

namespace {

// The two places are 40 units apart and the zone is 3 wide, so moving between them clearly enters
// or leaves the trigger. Both standing heights come out at 1.5, since walkIn adds 0.5 to the
// zone's height of 1.
constexpr engine::vec3 kZone{20, 1, 0};
constexpr engine::vec3 kAway{-20, 1.5f, 0};

// Adds the plank hole's zone and a player to the look rig. The base constructor has already run
// when this one begins, so the hand, its PickUp and the place button exist and can be linked.
struct PlankHole : LookRig {
  game::placePlanka* hole = nullptr;
  engine::Object* ghost = nullptr;
  engine::Object* holeBridged = nullptr;
  engine::Object* text = nullptr;
  engine::Object* player = nullptr;

  PlankHole() {
    engine::Object* zone = tw.create("PlacePlankTrigger");
    zone->transform().setPosition(kZone);
    auto* box = zone->addComponent<engine::BoxCollider>();
    box->size = {3, 2, 3};
    // As a trigger the box reports the player's overlap without blocking the way.
    box->isTrigger = true;
    ghost = tw.create("HighlightedPlanka");
    ghost->setActive(false);
    holeBridged = tw.create("PlankaHole");
    holeBridged->setActive(false);
    text = tw.create("PlankHoleText");
    text->setActive(false);
    hole = zone->addComponent<game::placePlanka>();
    hole->holdingPlanka = hand;
    hole->highlightPlanka = ghost;
    hole->PlaceButton = placeButton;
    hole->text = text;
    // PickUp and the zone share the same ghost and place button. The zone raises PickUp's
    // plankaHighlighted while the plank can be laid, and the look loop acts on it; with different
    // objects on the two sides, laying the plank would leave the zone's ghost showing.
    pick->highlightedPlanka = ghost;
    pick->highlightedPlankaTrigger = zone;
    pick->plankaHole = holeBridged;

    player = tw.create("Player");
    player->setTag("Player");
    player->transform().setPosition(kAway);
    auto* capsule = player->addComponent<engine::CharacterController>();
    capsule->height = 2.76f;
    capsule->radius = 0.4f;
    tw.frames(2);
  }

  // The held flag and the hand model are set together, as they are when an item is really held;
  // one without the other would be a state the tests don't mean.
  void holdPlank(bool on) {
    pick->have("planka") = on;
    model("planka")->setActive(on);
  }
  // The player is moved in one step, and three frames follow so that the overlap is noticed and
  // the zone can respond.
  void walkIn() {
    player->transform().setPosition(kZone + engine::vec3(0, 0.5f, 0));
    tw.frames(3);
  }
  void walkOut() {
    player->transform().setPosition(kAway);
    tw.frames(3);
  }
};

TEST(PlankHole, TheGhostAndThePlaceButtonShowWhileThePlankIsHeldInTheZone) {
  PlankHole h;
  h.walkIn();
  EXPECT_FALSE(h.ghost->activeSelf()) << "no plank, no ghost";
  EXPECT_FALSE(h.pick->plankaHighlighted);

  // The plank arrives after the player is already inside. The zone therefore has to check the hand
  // while the player stays, not just on entry.
  h.holdPlank(true);
  h.tw.frames(3);  // staying in the zone is enough
  EXPECT_TRUE(h.ghost->activeSelf());
  EXPECT_TRUE(h.pick->plankaHighlighted);
  EXPECT_TRUE(h.placeButton->activeSelf());

  h.walkOut();
  EXPECT_FALSE(h.ghost->activeSelf());
  EXPECT_FALSE(h.pick->plankaHighlighted);
  EXPECT_FALSE(h.placeButton->activeSelf());
}

// The press latch has no time limit: it is set out of reach of the zone, survives two passes there
// and is used once the zone raises the highlight.
TEST(PlankHole, APressMadeOutsideTheZoneLaysThePlankOnceThePlayerStandsInIt) {
  PlankHole h;
  h.holdPlank(true);
  h.pick->placeObject = true;
  h.passes(2);
  EXPECT_TRUE(h.pick->placeObject) << "the press waits";
  EXPECT_TRUE(h.pick->have("planka"));

  h.walkIn();
  h.passes(1);
  EXPECT_FALSE(h.pick->have("planka"));
  EXPECT_FALSE(h.model("planka")->activeSelf());
  EXPECT_TRUE(h.holeBridged->activeSelf()) << "the hole is bridged";
  EXPECT_FALSE(h.ghost->activeSelf());
  EXPECT_FALSE(h.pick->placeObject);
  // The zone's own object is switched off with the ghost, so it offers nothing more.
  h.tw.frames(6);
  EXPECT_FALSE(h.placeButton->activeSelf());
}

TEST(PlankHole, TheHintComesOnceThreeSecondsAfterEnteringAnOpenHoleWithoutThePlank) {
  // Whether the hole is open, whether a loose plank lies in the scene, whether the player holds
  // one, and whether the hint should come. Only the first row meets all the conditions; each other
  // row breaks just one of them.
  struct Case {
    bool holeOpen;
    bool plankLying;
    bool holding;
    bool hint;
  };
  for (Case c : {Case{true, true, false, true}, Case{false, true, false, false}, Case{true, false, false, false},
                 Case{true, true, true, false}}) {
    PlankHole h;
    h.hole->holeOpen = c.holeOpen;
    // The loose plank is known by its tag, so an empty object with that tag is enough.
    if (c.plankLying) h.tw.create("LoosePlank")->setTag("plankawalk");
    h.holdPlank(c.holding);
    h.walkIn();
    // The delay runs from entering: 2.9 s stays short of the 3 s mark and another 0.2 s goes over
    // it. A further 3.0 s then passes the end of the hint's own 3 s.
    h.tw.run(2.9);
    EXPECT_FALSE(h.text->activeSelf()) << "not before 3 s";
    h.tw.run(0.2);
    EXPECT_EQ(h.text->activeSelf(), c.hint) << c.holeOpen << c.plankLying << c.holding;
    h.tw.run(3.0);
    EXPECT_FALSE(h.text->activeSelf()) << "shown for 3 s";
    // Leaving and entering again would restart the delay, and 3.2 s is long enough for a second
    // hint to appear if the first hadn't used it up.
    h.walkOut();
    h.walkIn();
    h.tw.run(3.2);
    EXPECT_FALSE(h.text->activeSelf()) << "given once";
  }
}

}  // namespace
