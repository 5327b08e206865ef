// Items used on their targets in the real house, played as a player would: he takes the tool
// where the day's layout put it, walks to the target, turns his view onto it and presses the
// hand button (or holds a target's own button). The exit door's and the car's flags are read on
// their components on the game controller: the real ones once they are in the house, stand-ins
// under the same names until then.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/fields.h"
#include "engine/core/registry.h"
#include "engine/core/scene.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/common/game_settings.h"
#include "game/common/scene_access.h"
#include "game/interaction/look_dispatch.h"
#include "game/interaction/pick_up.h"
#include "game/player/camera_follow_example.h"
#include "tests/scenario/look_house.h"
#include "tests/support/field_recorder.h"

namespace {

using engine::vec3;

constexpr char kCheckExitDoor[] = "CheckExitDoor";
constexpr char kCheckTheCar[] = "checkTheCar";

struct TargetsHouse : look_scenario::LookHouse {
  engine::Object* controller = nullptr;
  engine::Component* exitDoor = nullptr;
  engine::Component* car = nullptr;

  TargetsHouse() {
    controller = tw.scene().findPath("GameController");
    exitDoor = controller->getComponent(kCheckExitDoor);
    if (!exitDoor) {
      auto* r = controller->addComponent<testing_support::RecorderNamed<kCheckExitDoor>>();
      for (const char* f : {"lampa1ok", "lampa2ok", "planka1Bort", "planka2Bort", "hangLockBort", "DpadlockBort",
                            "batteryLockOk", "extremeLockOk"})
        r->flags[f] = false;
      r->counts["counter"] = 0;
      r->calls["openExitdoor"] = 0;
      exitDoor = r;
    }
    car = controller->getComponent(kCheckTheCar);
    if (!car) {
      auto* r = controller->addComponent<testing_support::RecorderNamed<kCheckTheCar>>();
      for (const char* f : {"batteryOK", "topplockOK", "sparkplugOK", "fuelOK", "playerHaveCarKey"})
        r->flags[f] = false;
      r->counts["topplocksskruvar"] = 0;
      car = r;
    }
  }

  static bool flag(engine::Component* c, const std::string& field) { return engine::getField(*c, field).get<bool>(); }
  static float count(engine::Component* c, const std::string& field) {
    return engine::getField(*c, field).get<float>();
  }

  // The first object tagged `tag` that is switched on under `group` (the day's layout, the
  // random places).
  engine::Object* lyingUnder(const std::string& group, const std::string& tag) {
    std::vector<engine::Object*> todo{tw.scene().findPath(group)};
    while (!todo.empty()) {
      engine::Object* o = todo.back();
      todo.pop_back();
      if (!o->activeInHierarchy()) continue;
      if (o->tag() == tag) return o;
      for (engine::Object* c : o->children()) todo.push_back(c);
    }
    return nullptr;
  }

  // Stands a step from `item`, looks at it and takes it with the hand button.
  bool take(engine::Object* item, const char* model) {
    const vec3 p = item->transform().position();
    const float floor = std::floor(p.y / 3.6f + 0.01f) * 3.6f;
    for (float distance : {1.4f, 2.0f}) {
      for (int side = 0; side < 8; ++side) {
        const float a = glm::radians(45.0f * float(side));
        place({p.x - std::sin(a) * distance, floor, p.z - std::cos(a) * distance}, glm::degrees(a));
        if (!aimAt(*item)) continue;
        tw.tap("Canvas/Controls/PickUpButton");
        frames(8);
        return pick->have(model);
      }
    }
    return false;
  }

  // Walks into the hall and up to the exit door.
  bool walkToTheExitDoor(float x) {
    place({15.0f, 0.0f, 4.5f}, 180.0f);
    return walkTo(x, 1.3f);
  }

  void pressHand() {
    tw.tap("Canvas/Controls/PickUpButton");
    frames(8);
  }
};

TEST(TargetsHouse, TheFirstLampsCableIsCutWithTheWireCutter) {
  TargetsHouse h;
  engine::Object* cutter = h.lyingUnder("ItemLayouts", "avbitare");
  ASSERT_NE(cutter, nullptr) << "the day's layout has a wire cutter";
  ASSERT_TRUE(h.take(cutter, "avbitare"));

  engine::Object* cable = h.tw.scene().findPath("ExitDoorArea/BlueKabel");
  engine::Object* cut = h.tw.scene().findPath("ExitDoorArea/AvklipptKabel");
  auto* lamp = h.tw.scene().findPath("ExitDoorArea/LampaDoor1")->getComponent<engine::MeshRenderer>();
  engine::Ref<engine::Object> stillThere(cable);
  EXPECT_FALSE(cut->activeInHierarchy());
  EXPECT_NE(lamp->material().color, engine::Color(0, 1, 0, 1)) << "the lamp is not green yet";

  ASSERT_TRUE(h.walkToTheExitDoor(14.0f)) << "he walks up to the door";
  ASSERT_TRUE(h.aimAt(*cable)) << "the cable is recognised (last handler " << h.pick->lastHandler() << ")";
  EXPECT_TRUE(h.tw.scene().findPath("Canvas/Controls/PickUpButton")->activeInHierarchy());
  h.pressHand();

  EXPECT_TRUE(TargetsHouse::flag(h.exitDoor, "lampa1ok"));
  EXPECT_FALSE(TargetsHouse::flag(h.exitDoor, "lampa2ok"));
  EXPECT_EQ(TargetsHouse::count(h.exitDoor, "counter"), 1.0f);
  EXPECT_EQ(lamp->material().color, engine::Color(0, 1, 0, 1)) << "the door's first lamp is green";
  EXPECT_FALSE(stillThere) << "the cable is cut away";
  EXPECT_TRUE(cut->activeInHierarchy()) << "its cut end hangs there";
  EXPECT_TRUE(h.pick->have("avbitare")) << "the wire cutter stays in the hand";
  EXPECT_EQ(h.tw.world().errorCount(), 0u);
}

TEST(TargetsHouse, ThePlanksComeOffTheExitDoorWithTheHammer) {
  TargetsHouse h;
  engine::Object* hammer = h.lyingUnder("ItemLayouts", "hammer");
  ASSERT_NE(hammer, nullptr) << "the day's layout has a hammer";
  ASSERT_TRUE(h.take(hammer, "hammare"));
  engine::Object* upper = h.tw.scene().findPath("ExitDoorArea/Planka2");
  engine::Object* lower = h.tw.scene().findPath("ExitDoorArea/Planka1");

  ASSERT_TRUE(h.walkToTheExitDoor(15.0f));
  ASSERT_TRUE(h.aimAt(*upper)) << "last handler " << h.pick->lastHandler();
  h.pressHand();
  EXPECT_TRUE(TargetsHouse::flag(h.exitDoor, "planka1Bort"));
  EXPECT_FALSE(TargetsHouse::flag(h.exitDoor, "planka2Bort"));
  EXPECT_EQ(TargetsHouse::count(h.exitDoor, "counter"), 0.0f) << "a loose plank is no step done";
  EXPECT_FALSE(upper->getComponent<engine::Rigidbody>()->isKinematic);
  EXPECT_NE(upper->getComponent<engine::HingeJoint>(), nullptr) << "it hangs on its nail";
  EXPECT_EQ(upper->tag(), "planka");
  h.tw.run(2.0);
  EXPECT_GT(upper->transform().position().y, 1.2f) << "hanging, not fallen";

  ASSERT_TRUE(h.aimAt(*lower)) << "last handler " << h.pick->lastHandler();
  const float before = lower->transform().position().y;
  h.pressHand();
  EXPECT_TRUE(TargetsHouse::flag(h.exitDoor, "planka2Bort"));
  EXPECT_EQ(TargetsHouse::count(h.exitDoor, "counter"), 1.0f);
  EXPECT_EQ(lower->tag(), "Untagged");
  EXPECT_EQ(lower->getComponent<engine::HingeJoint>(), nullptr);
  h.tw.run(1.5);
  EXPECT_LT(lower->transform().position().y, before - 0.5f) << "it drops to the floor";
  EXPECT_TRUE(h.pick->have("hammare"));
  EXPECT_EQ(h.tw.world().errorCount(), 0u);
}

TEST(TargetsHouse, TheCarIsFilledFromThePetrolCanByHoldingTheFillButton) {
  TargetsHouse h;
  engine::Object* can = h.lyingUnder("RandomPlaces/GasCanPlaces", "gascan");
  ASSERT_NE(can, nullptr) << "a petrol can is placed this run";
  ASSERT_TRUE(h.take(can, "gascan"));
  engine::Object* tank = h.tw.scene().findPath("GarageParts/Car/FueltankPlace");
  engine::Ref<engine::Object> tankPlace(tank);
  engine::Object* fill = h.tw.scene().findPath("Canvas/Controls/FuelTankButton");
  engine::Object* meter = h.tw.scene().findPath("Canvas/Controls/FuelMeter");

  h.place({37.4f, 0.0f, 8.3f}, -90.0f);
  ASSERT_TRUE(h.aimAt(*tank)) << "last handler " << h.pick->lastHandler();
  ASSERT_TRUE(fill->activeInHierarchy()) << "the fill button comes up with the can in hand";
  EXPECT_TRUE(meter->activeInHierarchy());

  // He holds the button down for a few seconds, lets go, then holds it until the tank is full.
  auto point = h.tw.input().tapPoint(h.tw.world(), "Canvas/Controls/FuelTankButton");
  ASSERT_TRUE(point);
  h.tw.touchDown(3, *point);
  h.tw.run(4.0);
  h.tw.touchUp(3, *point);
  h.frames(2);
  EXPECT_FALSE(TargetsHouse::flag(h.car, "fuelOK")) << "not full after four seconds";
  EXPECT_TRUE(tankPlace);
  h.tw.touchDown(3, *point);
  h.tw.run(6.5);
  h.tw.touchUp(3, *point);
  h.frames(2);
  EXPECT_TRUE(TargetsHouse::flag(h.car, "fuelOK")) << "ten seconds fill the tank";
  EXPECT_FALSE(tankPlace) << "the tank place is used";
  EXPECT_FALSE(fill->activeInHierarchy());
  EXPECT_FALSE(meter->activeInHierarchy());
  EXPECT_TRUE(h.pick->have("gascan"));
  EXPECT_EQ(h.tw.world().errorCount(), 0u);
}

}  // namespace

namespace {

// Everything a target's row asks of the house is there: the body that falls, the clips it plays
// on the looked-at object and on others, the collider it switches off, the components it writes
// by name (or their subsystem is still to come), and its sounds.
TEST(TargetsHouse, EveryTargetInTheHouseCarriesWhatItsRowUses) {
  testing_support::TestWorld tw;
  tw.loadScene("Scene");
  auto* pick = tw.scene().findPath("HandHolder")->getComponent<game::PickUp>();
  ASSERT_NE(pick, nullptr);
  auto hasClip = [](engine::Object& o, std::string_view clip) {
    auto* anim = o.getComponent<engine::Animation>();
    return anim && anim->has(clip);
  };
  const auto later = game::componentTypesBuiltLater();
  auto isLater = [&](std::string_view type) { return std::find(later.begin(), later.end(), type) != later.end(); };

  std::set<std::string> seen;
  std::vector<engine::Object*> todo = tw.scene().roots();
  while (!todo.empty()) {
    engine::Object* o = todo.back();
    todo.pop_back();
    for (engine::Object* c : o->children()) todo.push_back(c);
    const game::HandRow* row = game::PickUp::targetRow(o->tag());
    if (!row) continue;
    seen.insert(o->tag());
    SCOPED_TRACE(o->path() + " (" + o->tag() + ")");
    const game::TargetSteps& s = row->does;
    if (s.falls || row->tag == "planka") {
      EXPECT_NE(o->getComponent<engine::Rigidbody>(), nullptr) << "no body to fall";
    }
    if (row->tag == "planka") {
      EXPECT_NE(o->getComponent<engine::HingeJoint>(), nullptr) << "no nail to hang on";
    }
    if (!s.clip.empty()) {
      EXPECT_TRUE(hasClip(*o, s.clip)) << "no clip " << s.clip;
    }
    if (s.colliderOff) {
      EXPECT_NE(o->getComponent<engine::Collider>(), nullptr);
    }
    for (const game::ClipOn& c : s.clips) {
      if (c.object) {
        EXPECT_TRUE(hasClip(*(pick->*c.object), c.clip)) << (pick->*c.object)->path() << " has no " << c.clip;
      }
    }
    if (row->missing.clip.object) {
      EXPECT_TRUE(hasClip(*(pick->*row->missing.clip.object), row->missing.clip.clip));
    }
    for (const game::FlagWrite& w : s.writes) {
      if (!w.holder) continue;
      engine::Object& holder = *(pick->*w.holder);
      EXPECT_TRUE(holder.getComponent(w.type) || isLater(w.type)) << holder.path() << " has no " << w.type;
    }
    if (s.sound) {
      EXPECT_FALSE((pick->*s.sound).empty());
    }
    if (row->missing.sound) {
      EXPECT_FALSE((pick->*row->missing.sound).empty());
    }
  }
  // The targets whose effects are their own need these.
  EXPECT_TRUE(hasClip(*pick->playHouseLucka, "openToyLock"));
  EXPECT_TRUE(hasClip(*pick->fan, "FanSpinn"));
  EXPECT_NE(pick->playhouseDoor->getComponent("OpenCloseDoors"), nullptr) << "the playhouse door is a door";
  EXPECT_NE(pick->specialkeyLock->getComponent<engine::AudioSource>(), nullptr);
  EXPECT_NE(pick->specialkeyDoor->getComponent<engine::AudioSource>(), nullptr);
  EXPECT_NE(pick->galler->getComponent<engine::Collider>(), nullptr);
  EXPECT_EQ(pick->KabelVind->tag(), "bluekabelvind");
  // Every target tag of the look loop is somewhere in the house.
  for (const game::HandRow& row : game::PickUp::targetRows()) {
    if (row.tag != "prisondoorlocked") {
      EXPECT_TRUE(seen.count(std::string(row.tag))) << row.tag << " is nowhere";
    }
  }
}

}  // namespace

namespace {

// The teddy carried from its stand to the cradle in the child's room and put down into it fades
// away, the ghost comes, and the run remembers it for the end scene.
TEST(TargetsHouse, TheTeddyPutDownIntoTheCradleFadesAndIsRemembered) {
  TargetsHouse h;
  engine::Object* teddy = h.tw.scene().findPath("Poses/Teddy");
  ASSERT_NE(teddy, nullptr);
  ASSERT_TRUE(h.take(teddy, "teddy"));
  engine::Object* ghost = h.tw.scene().findPath("UpstairsParts/Vagga/Vesslin");
  EXPECT_FALSE(ghost->activeInHierarchy());

  // A step short of the cradle, looking straight ahead: the teddy goes down in front of him.
  h.place({7.5f, 3.6f, 10.5f}, 0.0f);
  h.look->rotationx = 0;
  h.frames(4);
  h.tw.tap("Canvas/Controls/DropButton");
  h.frames(8);
  ASSERT_FALSE(h.pick->have("teddy"));
  engine::Ref<engine::Object> copy(h.tw.scene().find("Teddy(Clone)"));
  ASSERT_TRUE(copy) << "the teddy is put down";
  h.tw.run(1.0);
  EXPECT_EQ(copy->tag(), "Untagged") << "the cradle has taken it";
  EXPECT_TRUE(engine::getField(*h.controller->getComponent("startNewDay"), "vesslinAppeard").get<bool>());

  h.tw.run(4.0);
  EXPECT_FALSE(copy) << "faded away";
  EXPECT_TRUE(ghost->activeInHierarchy());
  EXPECT_EQ(game::settingsOf(h.tw.world()).teddyInPlace(), 1);

  // The ghost fades in from nothing, and 21 s after it came it is gone.
  engine::Ref<engine::Object> shown(ghost);
  auto alpha = [&] { return ghost->getComponent<engine::MeshRenderer>()->material().color.a; };
  const float first = alpha();
  h.tw.run(0.5);
  EXPECT_GT(alpha(), first) << "fading in";
  h.tw.run(21.0);
  EXPECT_FALSE(shown) << "gone";
  EXPECT_EQ(h.tw.world().errorCount(), 0u);
}

}  // namespace
