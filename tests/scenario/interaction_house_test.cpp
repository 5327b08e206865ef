// Held items in the real house, once the opening has handed over control: looking at an item of
// the day's layout offers the hand, the hand takes it, the drop button puts it down in front of
// the player, and a second item takes the first one's place in the hand.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "game/interaction/look_dispatch.h"
#include "game/interaction/pick_up.h"
#include "game/player/camera_follow_example.h"
#include "game/state/player_caught.h"
#include "tests/scenario/player_house.h"

namespace {

using engine::vec3;
using player_scenario::PlayerHouse;

constexpr const char* kHand = "HandHolder";

struct House : PlayerHouse {
  game::PickUp* pick = nullptr;
  engine::Object* seeRay = nullptr;

  House() {
    pick = tw.scene().findPath(kHand)->getComponent<game::PickUp>();
    seeRay = tw.scene().findPath("Player/CameraShakeAnim/Main Camera/SeeRay");
  }

  // The items lying in the day's layout.
  std::vector<engine::Object*> layoutItems() {
    std::vector<engine::Object*> out;
    for (engine::Object* layout : tw.scene().findPath("ItemLayouts")->children())
      if (layout->activeInHierarchy())
        for (engine::Object* item : layout->children())
          if (item->activeInHierarchy()) out.push_back(item);
    return out;
  }

  // Stands the player a step from `item` and looks at it; true once the look loop recognises it.
  bool lookAt(engine::Object* item) {
    const vec3 p = item->transform().position();
    const std::string handler(game::lookEntryFor(item->tag()).handler);
    for (float distance : {1.4f, 2.0f}) {
      for (int side = 0; side < 8; ++side) {
        const float a = glm::radians(45.0f * float(side));
        const vec3 feet{p.x - std::sin(a) * distance, floorUnder(p), p.z - std::cos(a) * distance};
        place(feet, glm::degrees(a));
        const vec3 eye = seeRay->transform().position();
        const float flat = std::hypot(p.x - eye.x, p.z - eye.z);
        look->rotationx = -glm::degrees(std::atan2(eye.y - p.y, flat));
        frames(8);
        if (pick->lastHandler() == handler) return true;
      }
    }
    return false;
  }

  // Items lie just above their floor.
  static float floorUnder(vec3 itemCentre) { return std::floor(itemCentre.y / 3.6f + 0.01f) * 3.6f; }
};

engine::Object* modelOf(House& h, const char* model) { return h.tw.scene().findPath(std::string(kHand) + "/" + model); }

const game::HeldItemKind& kindOf(engine::Object* item) {
  for (const auto& k : game::kHeldItems)
    if (item->tag() == k.tag) return k;
  throw std::runtime_error("not a held item: " + item->tag());
}

// A button pressed by a finger or by its key (down one frame, up the next), as the player plays.
void press(House& h, bool keyboard, const std::string& button, const char* key) {
  if (!keyboard) return h.tw.tap(button);
  h.tw.key(key, true);
  h.frames(1);
  h.tw.key(key, false);
}

}  // namespace

// The same by touch and by keyboard: E is the hand button, Q the drop button.
TEST(InteractionHouse, AnItemOfTheDaysLayoutIsTakenAndDroppedInFrontOfThePlayer) {
  for (bool keyboard : {false, true}) {
    SCOPED_TRACE(keyboard ? "E and Q" : "fingers");
    House h;
    ASSERT_NE(h.pick, nullptr) << "PickUp is on the hand holder";
    auto items = h.layoutItems();
    ASSERT_FALSE(items.empty()) << "the morning switched a layout on";
    engine::Object* item = items.front();
    const game::HeldItemKind& kind = kindOf(item);
    engine::Ref<engine::Object> onFloor(item);

    ASSERT_TRUE(h.lookAt(item)) << item->name() << " (" << item->tag() << ") is never recognised";
    engine::Object* button = h.tw.scene().findPath("Canvas/Controls/PickUpButton");
    EXPECT_TRUE(button->activeInHierarchy()) << "the hand button shows";
    EXPECT_TRUE(h.tw.scene().findPath("Canvas/Controls/MittenRing")->activeInHierarchy());
    if (kind.nameText) {
      EXPECT_TRUE(h.tw.scene().findPath(std::string("Canvas/NameTexts/") + kind.nameText)->activeInHierarchy());
    }

    press(h, keyboard, "Canvas/Controls/PickUpButton", "E");
    h.frames(8);
    EXPECT_TRUE(onFloor.missing()) << "the item is gone from the floor";
    EXPECT_TRUE(h.pick->have(kind.model));
    EXPECT_TRUE(modelOf(h, kind.model)->activeInHierarchy()) << "its hand model shows";
    EXPECT_TRUE(h.tw.scene().findPath("Canvas/Controls/DropButton")->activeInHierarchy());
    EXPECT_FALSE(button->activeInHierarchy()) << "nothing to take where the item lay";
    EXPECT_FALSE(h.tw.scene().findPath("Canvas/Controls/MittenRing")->activeInHierarchy());

    const vec3 dropAt = h.tw.scene().findPath("Player/CameraShakeAnim/Main Camera/DropPoint")->transform().position();
    press(h, keyboard, "Canvas/Controls/DropButton", "Q");
    h.frames(8);
    EXPECT_FALSE(h.pick->have(kind.model));
    EXPECT_FALSE(modelOf(h, kind.model)->activeInHierarchy());
    EXPECT_FALSE(h.pick->dropObject);
    engine::Object* copy = h.tw.scene().find(game::templateFieldName(kind) + "(Clone)");
    ASSERT_NE(copy, nullptr) << "a copy lies at the drop point";
    EXPECT_EQ(copy->tag(), kind.tag) << "it can be picked up again";
    EXPECT_LT(glm::distance(copy->transform().position(), dropAt), 1.5f);
    for (const auto& held : h.pick->items) EXPECT_FALSE(held.have) << "the hand is empty";
  }
}

TEST(InteractionHouse, ASecondItemTakesTheFirstOnesPlaceInTheHand) {
  House h;
  auto items = h.layoutItems();
  ASSERT_GE(items.size(), 2u);
  engine::Object* first = items[0];
  engine::Object* second = items[1];
  const game::HeldItemKind& a = kindOf(first);
  const game::HeldItemKind& b = kindOf(second);

  ASSERT_TRUE(h.lookAt(first));
  h.tw.tap("Canvas/Controls/PickUpButton");
  h.frames(8);
  ASSERT_TRUE(h.pick->have(a.model));

  ASSERT_TRUE(h.lookAt(second)) << second->name() << " is never recognised";
  h.tw.tap("Canvas/Controls/PickUpButton");
  h.frames(8);
  EXPECT_TRUE(h.pick->have(b.model));
  EXPECT_TRUE(modelOf(h, b.model)->activeInHierarchy());
  EXPECT_FALSE(h.pick->have(a.model)) << "one item at a time";
  EXPECT_FALSE(modelOf(h, a.model)->activeInHierarchy());
  int held = 0;
  for (const auto& item : h.pick->items) held += item.have ? 1 : 0;
  EXPECT_EQ(held, 1);
  engine::Object* copy = h.tw.scene().find(game::templateFieldName(a) + "(Clone)");
  ASSERT_NE(copy, nullptr) << "the first item was put down";
  EXPECT_EQ(copy->tag(), a.tag);
}

TEST(InteractionHouse, APlayerKilledByAFallDropsWhatHeHoldsAndTheNextDayFreesTheHand) {
  House h;
  engine::Object* item = h.layoutItems().at(0);
  const game::HeldItemKind& kind = kindOf(item);
  ASSERT_TRUE(h.lookAt(item));
  h.tw.tap("Canvas/Controls/PickUpButton");
  h.frames(8);
  ASSERT_TRUE(h.pick->have(kind.model));

  auto* caught = h.player->getComponent<game::playerCaught>();
  ASSERT_NE(caught, nullptr);
  caught->startFallingDead();  // every capture begins by freezing the player and dropping the item
  h.frames(10);
  EXPECT_TRUE(h.pick->playerTaken) << "the capture reaches PickUp on the hand holder";
  EXPECT_FALSE(h.pick->have(kind.model)) << "the item went down";
  EXPECT_FALSE(modelOf(h, kind.model)->activeInHierarchy());
  EXPECT_NE(h.tw.scene().find(game::templateFieldName(kind) + "(Clone)"), nullptr);
  EXPECT_FALSE(h.pick->dropObject);
  EXPECT_FALSE(h.tw.scene().findPath("Canvas/Controls/PickUpButton")->activeInHierarchy());

  // The day end hands the look back.
  for (int i = 0; i < 60 * 40 && h.pick->playerTaken; ++i) h.frames(1);
  EXPECT_FALSE(h.pick->playerTaken);
  EXPECT_FALSE(h.pick->dropObject);
}

TEST(InteractionHouse, EveryItemOfTheDaysLayoutCanBeTaken) {
  House h;
  for (engine::Object* item : h.layoutItems()) {
    const std::string name = item->name();
    const game::HeldItemKind& kind = kindOf(item);
    ASSERT_TRUE(h.lookAt(item)) << name << " (" << kind.tag << ") is never recognised";
    h.tw.tap("Canvas/Controls/PickUpButton");
    h.frames(8);
    EXPECT_TRUE(h.pick->have(kind.model)) << name;
  }
}

// The car key, the wrench and the petrol can lie at one of their placements, drawn at the start
// of the run; wherever the draw falls, the item lies still on a floor, free of the furniture.
TEST(InteractionHouse, EachRandomPlaceShowsOneOfItsPlacementsAndEveryPlacementLiesStill) {
  testing_support::TestWorld tw;
  tw.loadScene("Scene");
  tw.frames(2);
  engine::Object* places = tw.scene().findPath("RandomPlaces");
  ASSERT_NE(places, nullptr);
  ASSERT_EQ(places->children().size(), 3u);
  for (engine::Object* group : places->children()) {
    int shown = 0;
    for (engine::Object* placement : group->children()) shown += placement->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1) << group->name();
    for (engine::Object* placement : group->children()) placement->setActive(true);
  }
  std::vector<std::pair<engine::Object*, vec3>> laid;
  for (engine::Object* group : places->children())
    for (engine::Object* placement : group->children()) laid.push_back({placement, placement->transform().position()});
  tw.run(2.0);
  for (auto& [placement, at] : laid) {
    EXPECT_LT(glm::distance(placement->transform().position(), at), 0.1f) << placement->path() << " moved";
    EXPECT_EQ(game::lookEntryFor(placement->tag()).kind, game::LookKind::PickUpItem) << placement->path();
  }
}
