// The first morning in the real house: the run's layout, the fog, control handed over about
// 22 s after the house was entered, and the opening skipped.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/ui/image.h"
#include "game/state/opening_skip.h"
#include "tests/scenario/day_cycle_house.h"

namespace {

using day_cycle_scenario::House;

// Objects in each layout, indexed by layout - 1. A count too low leaves objects unchecked; one too
// high makes House::at throw on a path that does not exist.
constexpr int kLayoutSizes[] = {7, 5, 6, 7, 7};

// Which layouts have every one of their objects on.
std::vector<int> layoutsOn(House& house) {
  std::vector<int> on;
  for (int layout = 1; layout <= 5; ++layout) {
    int active = 0;
    for (int item = 1; item <= kLayoutSizes[layout - 1]; ++item) {
      // The first object has no suffix and the rest count from 2, so layout 2 runs OP2, OP2_2 up
      // to OP2_5.
      std::string name = "OP" + std::to_string(layout) + (item == 1 ? std::string() : "_" + std::to_string(item));
      active += house.at("ItemLayouts/Layout" + std::to_string(layout) + "/" + name).activeSelf();
    }
    // A layout is on when its active objects add up to its full size; a number between none and
    // all fails the test and leaves the layout out of the result.
    if (active == kLayoutSizes[layout - 1])
      on.push_back(layout);
    else
      EXPECT_EQ(active, 0) << "layout " << layout << " is partly on";
  }
  return on;
}

TEST(FirstMorning, LayoutIsDrawnAndStoredAndTheNextRunTakesTheNext) {
  int drawn = 0;
  {
    House house;
    house.tw().frames(1);
    drawn = house.settings().randomNR();
    ASSERT_GE(drawn, 1);
    ASSERT_LE(drawn, 5);
    EXPECT_EQ(house.days->RandomNR, drawn);
    EXPECT_EQ(layoutsOn(house), std::vector<int>{drawn});
  }
  // Each House gets its own settings store, so the first run's number is carried over by hand.
  House next([&](game::GameSettings& s) { s.setRandomNR(drawn); });
  next.tw().frames(1);
  EXPECT_EQ(layoutsOn(next), std::vector<int>{drawn});
  // The stored number goes round 1 to 5: a 3 becomes 4, and 5 % 5 + 1 takes 5 back to 1.
  EXPECT_EQ(next.settings().randomNR(), drawn % 5 + 1);
}

TEST(FirstMorning, FogByEitherKey) {
  struct Case {
    bool extreme;
    int option;
    bool fog;
  };
  // Either setting is enough by itself: Extreme brings fog with the option at 0, and the option at
  // 1 brings it without Extreme.
  for (Case c : {Case{false, 0, false}, Case{true, 0, true}, Case{false, 1, true}}) {
    House house([&](game::GameSettings& s) {
      if (c.extreme) s.chooseDifficulty(game::kExtreme);
      s.setFogOnOff(c.option);
    });
    house.tw().frames(1);
    EXPECT_EQ(engine::renderOf(house.tw().world())->fog.enabled, c.fog) << c.extreme << " " << c.option;
  }
}

TEST(FirstMorning, ControlIsHandedOverAbout22SecondsIn) {
  House house;
  house.runUntil(6.0);
  EXPECT_GT(house.component<engine::Image>("Canvas/Titles/Day1Text/Day1").alpha(), 0.3f) << "the first title";
  house.runUntil(20.8);
  EXPECT_FALSE(house.at("Player").activeSelf()) << "still in bed";
  EXPECT_FALSE(house.morga->enabled());
  EXPECT_FALSE(house.at("Canvas/Titles/Day1Text").activeSelf());

  // At 22.0 - 0.3 = 21.7 s the player is on and the pursuer is not, which pins their order; a look
  // after the hand-over would find both on.
  house.runUntil(day_cycle_scenario::kHandOver - 0.3);
  EXPECT_TRUE(house.at("Player").activeSelf()) << "up, while the joystick fades in";
  EXPECT_FALSE(house.morga->enabled());

  house.runUntil(day_cycle_scenario::kHandOver + 0.2);
  EXPECT_TRUE(house.at("Player").activeSelf());
  EXPECT_FALSE(house.at("PlayerInBed").activeSelf());
  EXPECT_TRUE(house.at("Canvas/Controls/JoystickParent").activeSelf());
  // The joystick and its ring finish their fade half transparent, at 0.5 and not 1.
  EXPECT_FLOAT_EQ(house.component<engine::Image>("Canvas/Controls/JoystickParent/Joystick").alpha(), 0.5f);
  EXPECT_FLOAT_EQ(house.component<engine::Image>("Canvas/Controls/JoystickParent/JoystickRing").alpha(), 0.5f);
  EXPECT_TRUE(house.morga->enabled()) << "the pursuer's logic is on";
  EXPECT_LT(house.component<engine::Image>("Canvas/Overlays/BlackScreen").alpha(), 0.01f);
  EXPECT_EQ(house.tw().world().errorCount(), 0u);
}

}  // namespace

namespace {

// What the hand-over leaves: where the player, his view and she are, what is switched on, and
// the values the opening sets, each by name.
struct HandOver {
  std::map<std::string, std::pair<engine::vec3, engine::quat>> poses;
  std::map<std::string, bool> on;
  std::map<std::string, float> values;
};

// Reads the state without running a frame, so the caller picks the moment the two runs are
// compared at.
HandOver handOver(House& h) {
  HandOver s;
  for (const char* path : {"Player", "Player/CameraShakeAnim/Main Camera", "MorgaParent", "PlayerInBed"}) {
    const engine::Transform& t = h.at(path).transform();
    s.poses[path] = {t.position(), t.rotation()};
  }
  for (const char* path :
       {"Player", "PlayerInBed", "Canvas/Controls/JoystickParent", "Canvas/Controls/CrouchButtonParent",
        "Canvas/Controls/OptionButton", "Canvas/Controls/MittPrick", "Canvas/Titles/Day1Text"})
    s.on[path] = h.at(path).activeSelf();
  s.on["climbing-out sound"] = h.days->kliverUrBedLjud->activeSelf();
  s.on["music"] = h.days->musicHolder->activeSelf();
  s.on["her logic"] = h.morga->enabled();
  for (const char* path : {"Canvas/Controls/JoystickParent/Joystick", "Canvas/Controls/JoystickParent/JoystickRing",
                           "Canvas/Overlays/BlackScreen"})
    s.values[path] = h.component<engine::Image>(path).alpha();
  s.values["far clip"] = h.days->clipPlaneHolder->farClipPlane;
  s.values["ambience"] = h.component<engine::AudioSource>("Sounds/SoundHolder2").volume();
  s.values["fadeTextSpeed"] = h.days->fadeTextSpeed;
  s.values["daysCounter"] = h.days->daysCounter;
  return s;
}

void expectSame(const HandOver& skipped, const HandOver& waited) {
  for (const auto& [name, pose] : waited.poses) {
    const auto& [at, turn] = skipped.poses.at(name);
    EXPECT_LT(glm::distance(at, pose.first), 1e-3f) << name;
    // q and -q are the same rotation, hence abs(); the dot is the cosine of half the angle between
    // the two, so 1 - 1e-5 allows about half a degree.
    EXPECT_GT(std::abs(glm::dot(turn, pose.second)), 1 - 1e-5f) << name;
  }
  for (const auto& [name, on] : waited.on) EXPECT_EQ(skipped.on.at(name), on) << name;
  for (const auto& [name, value] : waited.values) EXPECT_NEAR(skipped.values.at(name), value, 1e-3f) << name;
}

// Runs until the opening is over; false if it is still on after `seconds`.
bool runUntilHandedOver(House& h, double seconds) {
  // Without this frame openingRunning() would still be false, and the loop would report the
  // opening over before it began.
  if (h.now() == 0) h.tw().frames(1);  // the opening starts with the first frame
  // Counts 60 frames to the second, so 2 s gives 120 tries. Checking before each frame stops at
  // the one that ended the opening, and the caller reads time and state right there.
  for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
    if (!h.days->openingRunning()) return true;
    h.tw().frames(1);
  }
  return !h.days->openingRunning();
}

}  // namespace

// Holding Enter or Space, or a finger anywhere, skips the opening to the very state waiting
// 22 s for it gives.
TEST(FirstMorning, HoldingASkipKeyOrAFingerEndsTheOpeningAsWaitingWould) {
  House waited;
  ASSERT_TRUE(runUntilHandedOver(waited, day_cycle_scenario::kHandOver + 1));
  EXPECT_NEAR(waited.now(), day_cycle_scenario::kHandOver, 0.5);
  const HandOver expected = handOver(waited);

  struct Case {
    const char* how;
    double at;  // seconds into the opening: during the first title, and while waking up
    std::function<void(testing_support::TestWorld&, bool)> hold;
  };
  auto key = [](const char* name) { return [name](testing_support::TestWorld& tw, bool down) { tw.key(name, down); }; };
  auto finger = [](testing_support::TestWorld& tw, bool down) {
    if (down)
      tw.touchDown(0, {640, 360});
    else
      tw.touchUp(0, {640, 360});
  };
  for (const Case& c :
       {Case{"Enter", 7.0, key("Return")}, Case{"Space", 16.0, key("Space")}, Case{"a long press", 12.0, finger}}) {
    SCOPED_TRACE(c.how);
    // Built with the same default seed and settings as the waited run, so a difference in the end
    // state points to the skip.
    House skipped;
    skipped.runUntil(c.at);
    c.hold(skipped.tw(), true);
    const double pressed = skipped.now();
    // The latest press comes at 16 s, and 16 + 2 = 18 s is well short of the 22 s hand-over, so an
    // opening that merely ran its course cannot pass.
    ASSERT_TRUE(runUntilHandedOver(skipped, 2.0));
    EXPECT_NEAR(skipped.now() - pressed, game::OpeningSkip::kDefaultHoldSeconds, 0.05);
    // Compared before the release and its two frames, since the waited state was also taken the
    // moment the opening ended.
    expectSame(handOver(skipped), expected);
    c.hold(skipped.tw(), false);
    skipped.tw().frames(2);
    EXPECT_FALSE(skipped.at("Canvas/Messages/SkipHint").activeSelf());
    EXPECT_EQ(skipped.tw().world().errorCount(), 0u);
  }
}

TEST(FirstMorning, AShortPressOnlyShowsTheSkipHint) {
  House h;
  h.runUntil(8.0);
  h.tw().key("Return", true);
  // 12 frames, about 0.2 s at 60 to the second, are enough to bring up the hint but too few to
  // count as a hold.
  h.tw().frames(12);
  EXPECT_TRUE(h.at("Canvas/Messages/SkipHint").activeSelf());
  h.tw().key("Return", false);
  h.tw().frames(2);
  EXPECT_FALSE(h.at("Canvas/Messages/SkipHint").activeSelf());
  // Runs on almost 4 s after the release to show that no skip follows late; 12 s is still far from
  // the 22 s at which the opening ends by itself.
  h.runUntil(12.0);
  EXPECT_TRUE(h.days->openingRunning());
  EXPECT_FALSE(h.at("Player").activeSelf());
}
