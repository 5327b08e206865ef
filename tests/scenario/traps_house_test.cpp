// Bear traps in the real house: he walks into one and is held, she hears it, he frees himself by
// holding a finger still while he looks at it; the day end removes one that still holds him; the
// other ways a trap snaps (an item, a shot, crawling over it) and the armed trap's own timeout.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animation.h"
#include "engine/core/template.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/image.h"
#include "game/player/camera_follow_example.h"
#include "game/player/fps_controller_new.h"
#include "game/pursuer/bear_trap.h"
#include "game/pursuer/noise_marker.h"
#include "game/pursuer/trap_freeing.h"
#include "tests/scenario/pursuer_house.h"

namespace pursuer_scenario {
namespace {

using engine::vec2;

constexpr vec3 kHall{15.0f, 0.0f, 1.6f};
constexpr vec3 kTrapAhead{15.0f, 0.0f, 3.2f};  // in the hall, 1.6 m ahead of him (he faces +z)
constexpr vec3 kKitchen{25.0f, 0.0f, 5.0f};
constexpr vec2 kRestingFinger{1000, 300};  // on the look pad; a still finger turns nothing

class TrapHouse : public PursuerHouse {
 public:
  explicit TrapHouse(int difficulty = game::kNormal) : PursuerHouse(difficulty) {}

  game::BearTrap& dropTrap(vec3 at, const char* kind = "BearTrap") {
    engine::Object* o = tw().scene().instantiate(engine::Template{kind}, at, engine::quat(1, 0, 0, 0));
    tw().frames(1);
    return *o->getComponent<game::BearTrap>();
  }
  game::FPSControllerNEW& movement() { return component<game::FPSControllerNEW>("Player"); }
  game::seeBearTrap& freeing() { return component<game::seeBearTrap>("Player/CameraShakeAnim/Main Camera"); }
  engine::Image& hint() { return component<engine::Image>("Canvas/Controls/TrapButton"); }
  engine::Image& gauge() { return component<engine::Image>("Canvas/Controls/RemoveBar"); }
  // Walks him forward (W held) until `done` or `seconds` pass.
  template <class Done>
  bool walkUntil(double seconds, Done done) {
    tw().key("W", true);
    const bool ok = runUntilTrue(seconds, done);
    tw().key("W", false);
    tw().frames(2);
    return ok;
  }
  void lookDown() { component<game::CameraFollowExample>("Player/CameraShakeAnim/Main Camera").rotationx = -65; }
  vec3 playerFeet() { return at("Player").transform().position(); }
  // Her logic and her legs off, in the kitchen: the tests of freeing himself must not end in her arms.
  void sendHerAway() {
    ASSERT_TRUE(agent().warp(kKitchen));
    morga->setEnabled(false);
    agent().setEnabled(false);
    tw().frames(1);
  }
};

TEST(TrapHolds, WalkingIntoItHoldsHimCallsHerAndHoldingStillFreesHim) {
  TrapHouse house;
  house.putPlayerAway();
  house.sendHerAway();
  house.placePlayer(kHall, 0);
  game::BearTrap& trap = house.dropTrap(kTrapAhead);
  engine::Object& trapObject = trap.object();
  ASSERT_TRUE(house.walkUntil(4, [&] { return trap.beartrapOn; })) << "he never reached the trap";

  EXPECT_TRUE(trap.playerStuck);
  EXPECT_EQ(trapObject.tag(), game::BearTrap::kHoldingTag);
  EXPECT_TRUE(trapObject.getComponent<engine::Animation>()->isPlaying(game::BearTrap::kSnapClip));
  EXPECT_FLOAT_EQ(house.movement().forwardSpeed, 0);
  EXPECT_FLOAT_EQ(house.movement().sidestepSpeed, 0);
  EXPECT_FLOAT_EQ(house.at("Player").getComponent<engine::CharacterController>()->height,
                  game::BearTrap::kTrappedHeight);
  EXPECT_EQ(house.tw().scene().find("JoystickParent"), nullptr) << "the joystick goes";
  EXPECT_NE(house.tw().scene().find("BloodScreen"), nullptr) << "the hurt screen shows";
  engine::Object* marker = house.tw().scene().find(std::string(game::noise::kMarkerName));
  ASSERT_NE(marker, nullptr) << "the snap leaves a noise marker";
  EXPECT_LT(glm::distance(marker->transform().position(), trapObject.transform().position()), 0.01f);

  // Held: the move keys do nothing; the trap does not time out while it holds him.
  const vec3 heldAt = house.playerFeet();
  house.tw().key("W", true);
  house.tw().run(3);
  house.tw().key("W", false);
  EXPECT_LT(glm::distance(glm::vec2(heldAt.x, heldAt.z), glm::vec2(house.playerFeet().x, house.playerFeet().z)), 0.05f);
  EXPECT_NE(house.tw().scene().find("BloodScreen"), nullptr) << "held for 3 s before it fades";
  EXPECT_TRUE(house.runUntilTrue(2, [&] { return house.tw().scene().find("BloodScreen") == nullptr; }))
      << "the hurt screen fades out and goes";

  // Looking elsewhere, the hint stays off; looking at the trap, it shows.
  EXPECT_FALSE(house.hint().enabled());
  house.lookDown();
  house.tw().frames(2);
  ASSERT_TRUE(house.hint().enabled()) << "the look ray does not find the trap at his feet";

  // A finger held still for 2 s frees him (the gauge fills at 0.5 per second).
  house.tw().touchDown(7, kRestingFinger);
  const double pressed = house.now();
  ASSERT_TRUE(house.runUntilTrue(2.5, [&] { return house.tw().scene().find("BearTrap(Clone)") == nullptr; }));
  const double took = house.now() - pressed;
  EXPECT_GT(took, 1.9);
  EXPECT_LT(took, 2.2);
  house.tw().touchUp(7, kRestingFinger);
  house.tw().frames(2);
  EXPECT_FLOAT_EQ(house.movement().forwardSpeed, 5);
  EXPECT_FLOAT_EQ(house.movement().backwardSpeed, 4);
  EXPECT_FLOAT_EQ(house.movement().sidestepSpeed, 5);
  EXPECT_FLOAT_EQ(house.at("Player").getComponent<engine::CharacterController>()->height, 2.76f);
  EXPECT_NE(house.tw().scene().find("JoystickParent"), nullptr);
  EXPECT_FALSE(house.hint().enabled());
  EXPECT_FLOAT_EQ(house.gauge().fillAmount(), 0);
  const vec3 freedAt = house.playerFeet();
  house.walkUntil(1, [] { return false; });
  EXPECT_GT(glm::distance(freedAt, house.playerFeet()), 1.0f) << "free, he walks again";
  EXPECT_EQ(house.tw().world().errorCount(), 0u);
}

TEST(TrapHolds, AFingerThatLiftsDrainsTheGaugeAndMovingFingersNeverFillIt) {
  TrapHouse house;
  house.putPlayerAway();
  house.sendHerAway();
  house.placePlayer(kHall, 0);
  game::BearTrap& trap = house.dropTrap(kTrapAhead);
  ASSERT_TRUE(house.walkUntil(4, [&] { return trap.beartrapOn; }));
  house.lookDown();
  house.tw().frames(2);

  // A finger sliding the whole time never rests, so it never presses.
  house.tw().touchDown(7, kRestingFinger);
  for (int i = 1; i <= 90; ++i) {
    house.tw().touchMove(7, kRestingFinger + vec2(i % 2 ? 3.0f : -3.0f, 0));
    house.tw().frames(1);
  }
  house.tw().touchUp(7, kRestingFinger);
  house.tw().frames(1);
  EXPECT_FLOAT_EQ(house.gauge().fillAmount(), 0) << "a finger that never rests does not fill the gauge";

  // Rest for 1 s (half full), lift: it drains at twice the speed, empty in about half a second.
  house.tw().touchDown(8, kRestingFinger);
  house.tw().run(1.0);
  const float half = house.gauge().fillAmount();
  EXPECT_NEAR(half, 0.5f, 0.05f);
  house.tw().touchUp(8, kRestingFinger);
  house.tw().run(0.25);
  EXPECT_NEAR(house.gauge().fillAmount(), half - 0.25f, 0.05f);
  house.tw().run(0.5);
  EXPECT_FLOAT_EQ(house.gauge().fillAmount(), 0);
  EXPECT_TRUE(trap.playerStuck) << "still held";
}

TEST(TrapHolds, SheComesTheDayEndsAndTheSprungTrapIsGoneTheNextMorning) {
  TrapHouse house;
  house.putPlayerAway();
  house.placePlayer(kHall, 0);
  game::BearTrap& trap = house.dropTrap(kTrapAhead);
  ASSERT_TRUE(house.walkUntil(4, [&] { return trap.beartrapOn; }));
  house.lookDown();
  house.tw().frames(2);
  ASSERT_TRUE(house.hint().enabled());
  // Held in the hall, he waits for her: the snap called her and she takes him.
  ASSERT_TRUE(house.runUntilTrue(120, [&] { return house.days->daysCounter == 2; }))
      << "no day end; she is " << house.morga->situation;
  house.tw().frames(2);
  EXPECT_TRUE(house.tw().scene().findAllWithTag(game::BearTrap::kHoldingTag).empty());
  EXPECT_EQ(house.tw().scene().find("BearTrap(Clone)"), nullptr);
  ASSERT_TRUE(house.runUntilTrue(30, [&] { return house.morga->enabled(); })) << "the second morning's hand-over";
  EXPECT_FLOAT_EQ(house.movement().forwardSpeed, 5) << "the new day gives him his legs back";
  EXPECT_FLOAT_EQ(house.at("Player").getComponent<engine::CharacterController>()->height, 2.76f) << "standing up";
  EXPECT_FALSE(house.hint().enabled()) << "no hint without a trap";
  EXPECT_EQ(house.tw().world().errorCount(), 0u);
}

// The other ways a trap snaps, and the one where it never does.
enum class Spring { Item, Shot, CrawlingOver, Nothing };
struct SpringRow {
  const char* name;
  const char* kind;
  Spring how;
  bool snaps;
  double goneAfter;  // seconds from the snap (or from the drop, when nothing springs it)
};
class TrapSprings : public ::testing::TestWithParam<SpringRow> {};

TEST_P(TrapSprings, SnapsWithoutHoldingAnyoneCallsHerAndGoesOnTime) {
  const SpringRow& row = GetParam();
  TrapHouse house;
  house.putPlayerAway();
  game::BearTrap& trap = house.dropTrap(kTrapAhead, row.kind);
  engine::Object& trapObject = trap.object();
  double since = house.now();
  switch (row.how) {
    case Spring::Item: {  // a hammer falls into it
      engine::Object* hammer = house.tw().create("ThrownHammer");
      hammer->setTag("hammer");
      hammer->addComponent<engine::BoxCollider>()->size = vec3(0.3f);
      hammer->addComponent<engine::Rigidbody>();
      hammer->transform().setPosition(kTrapAhead + vec3(0, 1.0f, 0));
      ASSERT_TRUE(house.runUntilTrue(2, [&] { return trap.beartrapOn; })) << "the hammer never sprang it";
      break;
    }
    case Spring::Shot:
      trap.beartrapShot = true;
      house.tw().frames(2);
      break;
    case Spring::CrawlingOver:
      house.morga->playerInHole = true;
      house.placePlayer(kTrapAhead, 0);
      house.tw().frames(2);
      break;
    case Spring::Nothing:
      break;
  }
  if (row.snaps) since = house.now();
  EXPECT_EQ(trap.beartrapOn, row.snaps);
  EXPECT_FALSE(trap.playerStuck) << "nobody is held";
  EXPECT_EQ(trapObject.tag(), "beartrap");
  EXPECT_FLOAT_EQ(house.movement().forwardSpeed, 5);
  if (row.snaps) {
    EXPECT_NE(house.tw().scene().find(std::string(game::noise::kMarkerName)), nullptr) << "the snap is a noise";
    if (trapObject.getComponent<game::organicBeartrap>()) {
      EXPECT_FALSE(trapObject.getComponent<engine::Animation>()->isPlaying(game::organicBeartrap::kLiveClip));
    }
  } else if (trapObject.getComponent<game::organicBeartrap>()) {
    house.tw().run(2.2);
    EXPECT_TRUE(trapObject.getComponent<engine::Animation>()->isPlaying(game::organicBeartrap::kLiveClip))
        << "the nightmare trap breathes while armed";
  }
  auto present = [&] { return house.tw().scene().find(std::string(row.kind) + "(Clone)") != nullptr; };
  EXPECT_FALSE(house.runUntilTrue(since + row.goneAfter - 0.5 - house.now(), [&] { return !present(); }))
      << "gone too early";
  EXPECT_TRUE(house.runUntilTrue(1.0, [&] { return !present(); })) << "still there";
  house.morga->playerInHole = false;
  EXPECT_EQ(house.tw().world().errorCount(), 0u);
}
INSTANTIATE_TEST_SUITE_P(
    Ways, TrapSprings,
    ::testing::Values(
        SpringRow{"AFallingHammer", "BearTrap", Spring::Item, true, game::BearTrap::kLifeAfterItem},
        SpringRow{"AShot", "BearTrap", Spring::Shot, true, game::BearTrap::kLifeAfterShot},
        SpringRow{"CrawlingOverIt", "BearTrap", Spring::CrawlingOver, true, game::BearTrap::kLifeAfterShot},
        SpringRow{"NightmareShot", "BearTrapOrganic", Spring::Shot, true, game::BearTrap::kLifeAfterShot},
        SpringRow{"Untouched", "BearTrap", Spring::Nothing, false, game::BearTrap::kLife},
        SpringRow{"NightmareUntouched", "BearTrapOrganic", Spring::Nothing, false, game::BearTrap::kLife}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pursuer_scenario
