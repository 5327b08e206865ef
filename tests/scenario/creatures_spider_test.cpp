// The attic spider in the real house: it hunts a player who walks into its room and bites him,
// which ends the day; it gives up when he leaves, pauses at its back-off point and walks home;
// meat draws it to the plate; a shot kills it for good. Each day it starts again from its nest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/physics/physics_world.h"
#include "game/pursuer/spider_controll.h"
#include "game/state/morga_restart.h"
#include "game/state/player_caught.h"
#include "tests/scenario/pursuer_house.h"

namespace pursuer_scenario {
namespace {

// The paths below are built from this string when the program starts. Globals in one file are
// initialised from top to bottom, so kRoot has to stay first or the others would be joined from a
// string that does not exist yet.
const std::string kRoot = "AtticParts/Spider";
const std::string kSpider = kRoot + "/SpiderParent";
const std::string kStartZone = kRoot + "/SpiderZones/SpiderTriggerZone";
const std::string kLargeZone = kRoot + "/SpiderZones/SpiderTriggerLarge";
const std::string kBackOff = kRoot + "/SpiderBackOfPoint";

constexpr vec3 kDeepInTheRoom{6.0f, 7.2f, 8.0f};  // inside the start zone
constexpr vec3 kByThePlate{7.0f, 7.2f, 16.5f};    // in the room, outside the start zone
constexpr vec3 kAtticHall{15.0f, 7.2f, 10.0f};    // out of the room

// Drops the height, so two points that differ only in y count as the same place: (0, 7, 0) and (3,
// 8, 4) are 5 apart. The checks that it stands still use glm::distance instead, where a drift up
// or down counts too.
float flatDistance(vec3 a, vec3 b) { return glm::length(engine::vec2(a.x - b.x, a.z - b.z)); }

// The spider and body references are looked up through house, which works because house is
// declared first and members are initialised in that order. The struct owns nothing, so the
// PursuerHouse must outlive it; the tests declare the house just before the room.
struct SpiderRoom {
  PursuerHouse& house;
  game::spiderControll& spider = house.component<game::spiderControll>(kSpider);
  engine::Object& body = house.at(kSpider);

  explicit SpiderRoom(PursuerHouse& h) : house(h) {}

  vec3 at() { return body.transform().position(); }
  // Takes a name below kRoot, while shown() wants the whole path.
  vec3 pose(const std::string& name) { return house.at(kRoot + "/" + name).transform().position(); }
  bool shown(const std::string& path) { return house.at(path).activeInHierarchy(); }
  // Counts from the start of the house and not of the day, so a test that spans two days expects
  // the total to grow: one bite a day gives 1, then 2.
  int soundsStarted(const std::string& clip) {
    int n = 0;
    for (auto& s : engine::AudioSystem::of(house.tw().world()).nullBackend()->started()) n += s.label.clip == clip;
    return n;
  }
  // At home as after the first morning: in the nest, its start zone waiting for him.
  void expectHome(const char* when) {
    // The checks here do not stop the test, so one run lists each wrong flag, and the trace says
    // at which moment of the test it was wrong. Position and playerCaught are left to the callers.
    SCOPED_TRACE(when);
    EXPECT_TRUE(spider.spiderInNest);
    EXPECT_FALSE(spider.huntPlayer || spider.SpiderBitePlayer || spider.spiderResetNow || spider.spiderRunToNest);
    EXPECT_TRUE(shown(kStartZone));
    EXPECT_FALSE(shown(kLargeZone));
    EXPECT_FALSE(shown(kBackOff));
  }
  // He walks into the deep half of the room; true once it runs at him.
  bool playerWalksIn() {
    house.placePlayer(kDeepInTheRoom, 180);
    // Both flags are awaited because huntPlayer alone does not say that it is out of its nest. The
    // result is false after a second without a hunt, so the tests assert on it before they go on.
    return house.runUntilTrue(1.0, [&] { return spider.huntPlayer && !spider.spiderInNest; });
  }
  bool nextDayHandedOver() {
    // Does not look at the day number. In the middle of a day both conditions can already hold, so
    // a caller first ends the day or waits for daysCounter to move.
    return house.runUntilTrue(60, [&] { return house.morga->enabled() && house.at("Player").activeInHierarchy(); });
  }
};

TEST(SpiderHouse, HuntsAndBitesAPlayerInItsRoomWhichEndsTheDayAndDoesSoAgainOnTheNextDay) {
  PursuerHouse house(0);
  SpiderRoom room(house);
  auto& caught = house.component<game::playerCaught>("Player");
  auto& restart = house.component<game::morgaRestart>("GameController");
  room.expectHome("after the first morning");
  EXPECT_LT(flatDistance(room.at(), room.pose("SpiderStartPosition")), 0.01f);

  // Both days are played in one house, so anything the day end fails to reset shows up in the
  // second round.
  for (int day = 1; day <= 2; ++day) {
    SCOPED_TRACE("day " + std::to_string(day));
    ASSERT_TRUE(room.playerWalksIn());
    EXPECT_TRUE(room.shown(kLargeZone)) << "the zone grows once the hunt has begun";
    EXPECT_FALSE(room.shown(kStartZone));
    // Taken before the thirty frames below, so the three-second limit covers the whole run from
    // the start of the hunt to the bite.
    const double from = house.now();
    const float startGap = flatDistance(room.at(), house.at("Player").transform().position());
    house.tw().frames(30);
    EXPECT_LT(flatDistance(room.at(), house.at("Player").transform().position()), startGap - 1.0f) << "it runs at him";
    EXPECT_TRUE(room.shown(kSpider + "/SpiderPlayerCollider"));
    EXPECT_FALSE(room.shown(kSpider + "/SpiderFoodCollider"));

    // The wait is longer than the limit checked next: a bite after four seconds fails only the
    // time check and the rest of the day is still tested, while no bite at all ends the test.
    ASSERT_TRUE(house.runUntilTrue(5, [&] { return room.spider.SpiderBitePlayer; }));
    EXPECT_LT(house.now() - from, 3.0) << "it covers the few metres to him at a run";
    EXPECT_TRUE(caught.spiderBitePlayer) << "the player's side of the capture is asked for";
    EXPECT_TRUE(house.morga->playerGetCaught && house.morga->playerFallDeath) << "she leaves him to it";
    EXPECT_TRUE(restart.playerFallDead);
    EXPECT_FALSE(room.spider.huntPlayer);
    EXPECT_EQ(room.spider.spider2AnimHolder->currentState(), "attack");
    EXPECT_EQ(room.soundsStarted("spider_attack"), day) << "one bite sound a bite";
    EXPECT_EQ(room.soundsStarted("spider_see"), day) << "one sighting sound a hunt";

    ASSERT_TRUE(house.runUntilTrue(15, [&] { return house.days->daysCounter == day + 1; })) << "the bite ends the day";
    ASSERT_TRUE(room.nextDayHandedOver());
    room.expectHome("on the next morning");
    EXPECT_LT(flatDistance(room.at(), room.pose("SpiderStartPosition")), 0.01f) << "back in its nest";
    EXPECT_FALSE(room.spider.playerCaught);
    EXPECT_FALSE(house.morga->playerGetCaught || house.morga->playerFallDeath);
  }
}

TEST(SpiderHouse, GivesUpWhenHeLeavesPausesAtItsBackOffPointAndWalksHome) {
  PursuerHouse house(0);
  SpiderRoom room(house);
  ASSERT_TRUE(room.playerWalksIn());
  house.tw().frames(20);
  // The flags are read straight after this call with no frames run in between, so the test relies
  // on placePlayer itself letting the zones notice that he has left.
  house.placePlayer(kAtticHall, 90);
  EXPECT_TRUE(room.spider.spiderResetNow);
  EXPECT_FALSE(room.spider.huntPlayer);
  EXPECT_TRUE(room.shown(kBackOff));

  ASSERT_TRUE(house.runUntilTrue(10, [&] { return room.spider.spiderBackoff; })) << "it reaches its back-off point";
  EXPECT_FALSE(room.spider.spiderResetNow);
  EXPECT_FALSE(room.shown(kBackOff));
  EXPECT_LT(flatDistance(room.at(), room.pose("SpiderNotHuntPosition")), 2.2f) << "at the edge of the point's volume";
  // Place and time are taken on the frame spiderBackoff turned true, and compared on the frame
  // spiderRunToNest does. The 0.05 allows for the length of a frame at either end.
  const vec3 pausedAt = room.at();
  const double pauseFrom = house.now();
  ASSERT_TRUE(house.runUntilTrue(10, [&] { return room.spider.spiderRunToNest; }));
  EXPECT_NEAR(house.now() - pauseFrom, game::spiderControll::kPauseAtBackOff, 0.05);
  EXPECT_LT(glm::distance(room.at(), pausedAt), 1e-4f) << "it stood still while it paused";

  ASSERT_TRUE(house.runUntilTrue(15, [&] { return room.spider.spiderInNest; })) << "it walks home";
  // Looser than the 0.01 expected after a day end: there it is put on the start position, here it
  // gets there on foot and may stop a little short.
  EXPECT_LT(flatDistance(room.at(), room.pose("SpiderStartPosition")), 1.0f) << "back on its nest";
  room.expectHome("home again");
  const vec3 home = room.at();
  house.tw().run(1.0);
  EXPECT_LT(glm::distance(room.at(), home), 1e-4f) << "and stays there";

  ASSERT_TRUE(room.playerWalksIn()) << "the zone works again";
}

TEST(SpiderHouse, ReEnteringWhileItBacksOffHoldsItStillUntilHeLeavesAgain) {
  PursuerHouse house(0);
  SpiderRoom room(house);
  ASSERT_TRUE(room.playerWalksIn());
  house.tw().frames(20);
  house.placePlayer(kAtticHall, 90);
  // Short enough that it is still on its way. Once it reaches the back-off point spiderResetNow is
  // false again, and the state tested below could not arise.
  house.tw().frames(10);
  house.placePlayer({4.0f, 7.2f, 14.0f}, 180);  // back into the large zone, away from it
  EXPECT_TRUE(room.spider.huntPlayer && room.spider.spiderResetNow);
  const vec3 held = room.at();
  house.tw().run(1.0);
  EXPECT_LT(glm::distance(room.at(), held), 1e-4f) << "neither hunting nor backing off";
  EXPECT_FALSE(room.shown(kSpider + "/SpiderPlayerCollider"));
  EXPECT_FALSE(room.spider.SpiderBitePlayer);
  house.placePlayer(kAtticHall, 90);
  ASSERT_TRUE(house.runUntilTrue(10, [&] { return room.spider.spiderBackoff; })) << "backing off resumes";
}

TEST(SpiderHouse, MeatOnThePlateDrawsItThereForTenSecondsOfEatingWithoutABite) {
  PursuerHouse house(0);
  SpiderRoom room(house);
  // As the meat put on the plate does.
  house.at("AtticParts/MeatOnPlate").setActive(true);
  house.at(kStartZone).setActive(false);
  // Stands for the request to go to the plate. It is used up on arrival, which is why it must be
  // false once spiderStartEat is set.
  room.spider.foodTime = true;
  house.placePlayer(kByThePlate, 0);

  ASSERT_TRUE(house.runUntilTrue(5, [&] { return room.spider.spiderStartEat; })) << "it runs to the plate";
  EXPECT_FALSE(room.spider.foodTime);
  EXPECT_LT(flatDistance(room.at(), house.at("AtticParts/PlateVind").transform().position()), 1.2f);
  EXPECT_TRUE(room.shown(kSpider + "/SpiderFoodCollider"));
  EXPECT_FALSE(room.shown(kSpider + "/SpiderPlayerCollider")) << "it cannot bite on its way to food";
  const double from = house.now();
  const vec3 eatingAt = room.at();
  ASSERT_TRUE(house.runUntilTrue(12, [&] { return room.spider.spiderRunToNest; }));
  EXPECT_NEAR(house.now() - from, game::spiderControll::kEatingTime, 0.05);
  EXPECT_LT(glm::distance(room.at(), eatingAt), 1e-4f);
  EXPECT_FALSE(room.shown("AtticParts/MeatOnPlate")) << "eaten";
  EXPECT_TRUE(room.shown(kLargeZone));

  // The large zone is back on and he has been standing in the room through the meal, so he has to
  // leave or it could turn on him instead of walking home.
  house.placePlayer(kAtticHall, 90);
  ASSERT_TRUE(house.runUntilTrue(15, [&] { return room.spider.spiderInNest; }));
  room.expectHome("fed and home");
  EXPECT_FALSE(room.spider.SpiderBitePlayer);
}

TEST(SpiderHouse, MeatWinsOverAHuntTheSpiderRunsPastHimToThePlate) {
  PursuerHouse house(0);
  SpiderRoom room(house);
  house.at("AtticParts/MeatOnPlate").setActive(true);
  ASSERT_TRUE(room.playerWalksIn());
  // Set only once the hunt is running, so the meat has to override a chase; in the test before, it
  // is called from its nest.
  room.spider.foodTime = true;  // a shot on the nest while it runs to the plate is the other way round
  bool bit = false;
  bool playerColliderSeen = false;
  ASSERT_TRUE(house.runUntilTrue(5, [&] {
    // Returns before the two samples are taken, so they cover only the way to the plate. Both are
    // gathered frame by frame, since a collider shown for a single frame would be missed by a look
    // at the end.
    if (room.spider.spiderStartEat) return true;
    bit |= room.spider.SpiderBitePlayer;
    playerColliderSeen |= room.shown(kSpider + "/SpiderPlayerCollider");
    return false;
  }));
  EXPECT_FALSE(bit);
  EXPECT_FALSE(playerColliderSeen);
  // At the plate the meat has done its work: with him still in its zone the hunt goes on.
  EXPECT_TRUE(house.runUntilTrue(5, [&] { return room.spider.SpiderBitePlayer; }));
}

TEST(SpiderHouse, AHuntPastTheEmptyPlateIsNoMealAndAShotFindsTheHuntingSpider) {
  PursuerHouse house(0);
  SpiderRoom room(house);
  ASSERT_TRUE(room.playerWalksIn());
  // Beyond the plate, still in the grown zone: the way to him crosses the plate.
  const vec3 beyondThePlate{6.4f, 7.2f, 18.6f};
  house.placePlayer(beyondThePlate, 180);
  bool ate = false;
  bool shotFinds = false;
  ASSERT_TRUE(house.runUntilTrue(8, [&] {
    ate |= room.spider.spiderStartEat;
    // What the shotgun's ray meets, aimed from his eye at the running spider.
    const vec3 eye = house.at("Player/CameraShakeAnim/Main Camera").transform().position();
    // One frame with a hit is enough, because something may stand between his eye and the spider
    // on others. A ray that meets nothing gives an empty result and is skipped.
    if (auto hit = engine::physics(house.tw().world()).raycast(eye, room.at() - eye, 30.0f, -5))
      shotFinds |= hit->object->compareTag("Spider");
    return room.spider.SpiderBitePlayer;
  }));
  EXPECT_FALSE(ate) << "no meat, no meal";
  EXPECT_EQ(room.spider.spiderEatTimer, 0.0f) << "its meal clock never started";
  EXPECT_TRUE(shotFinds) << "a shot would hit the spider while it hunts";
}

// One row of the table at the end. sheLiesKnockedOut is written to her ragdollSpawn before the
// shot; enragesHer is the value expected in both of her flags after it.
struct DeathCase {
  const char* name;
  bool sheLiesKnockedOut;
  bool enragesHer;
};

class SpiderDeath : public testing::TestWithParam<DeathCase> {};

TEST_P(SpiderDeath, AShotKillsItForGoodAndEnragesHerUnlessSheLiesKnockedOut) {
  const DeathCase& c = GetParam();
  PursuerHouse house(0);
  SpiderRoom room(house);
  ASSERT_TRUE(room.playerWalksIn());
  house.tw().frames(10);
  // Has to come before the shot, because her flags are checked directly after it with no frames
  // run.
  house.morga->ragdollSpawn = c.sheLiesKnockedOut;
  room.spider.spiderIsDead();  // as the shotgun's hit does
  EXPECT_EQ(house.morga->playerHaveTeddy, c.enragesHer);
  EXPECT_EQ(house.morga->spiderIsDead, c.enragesHer);
  EXPECT_EQ(room.spider.spider2AnimHolder->currentState(), "die");
  EXPECT_EQ(room.soundsStarted("spider_die"), 1);
  for (const std::string& gone :
       {kSpider + "/SpiderFoodCollider", kSpider + "/SpiderPlayerCollider", kLargeZone, kRoot + "/PlayerLeaveSpider"})
    EXPECT_FALSE(room.shown(gone)) << gone;

  const vec3 fellAt = room.at();
  // Put back by hand because the test set it by hand; from here on both cases play the same.
  house.morga->ragdollSpawn = false;
  // With the 0.2 below this brackets the moment the body goes: still there at 7.9 seconds, gone by
  // 8.1.
  house.tw().run(7.9);
  EXPECT_TRUE(room.shown(kSpider)) << "the body lies a while";
  EXPECT_LT(glm::distance(room.at(), fellAt), 1e-4f);
  EXPECT_FALSE(room.spider.SpiderBitePlayer) << "a dead spider bites nobody";
  house.tw().run(0.2);
  EXPECT_FALSE(room.shown(kSpider));
  EXPECT_FALSE(room.shown(kStartZone));

  house.endTheDay();
  ASSERT_TRUE(room.nextDayHandedOver());
  EXPECT_TRUE(room.spider.spiderDead) << "dead for the rest of the run";
  EXPECT_FALSE(room.shown(kSpider));
  // Uses placePlayer and not playerWalksIn, which would wait for a hunt that must not come. Three
  // seconds is the time within which a living spider has to bite in the first test, and
  // daysCounter still at 2 shows that no bite ended the day.
  house.placePlayer(kDeepInTheRoom, 180);
  house.tw().run(3.0);
  EXPECT_FALSE(house.component<game::playerCaught>("Player").spiderBitePlayer);
  EXPECT_EQ(house.days->daysCounter, 2);
}

// The name becomes the end of the test's name, so it must be unique and made of letters and digits
// only.
INSTANTIATE_TEST_SUITE_P(Cases, SpiderDeath,
                         testing::Values(DeathCase{"SheIsUp", false, true},
                                         DeathCase{"SheLiesKnockedOut", true, false}),
                         [](const testing::TestParamInfo<DeathCase>& i) { return std::string(i.param.name); });

TEST(SpiderHouse, HerCaptureHoldsAHuntingSpiderUntilTheDayEndPutsItHome) {
  PursuerHouse house(0);
  SpiderRoom room(house);
  ASSERT_TRUE(room.playerWalksIn());
  house.tw().frames(15);
  room.spider.morgaCaughtPlayer();  // as her strike does when she has him first
  // spiderInNest turns true while the body is still out in the room, so the flag alone does not
  // prove where it is. He also stands in the start zone that has just come back, and playerCaught
  // must keep that from starting a new hunt.
  EXPECT_TRUE(room.spider.playerCaught && room.spider.spiderInNest);
  EXPECT_FALSE(room.shown(kLargeZone));
  EXPECT_TRUE(room.shown(kStartZone));
  const vec3 held = room.at();
  house.tw().run(1.0);
  EXPECT_LT(glm::distance(room.at(), held), 1e-4f) << "held where it was";
  EXPECT_FALSE(room.spider.SpiderBitePlayer);

  house.endTheDay();
  // Checked with no frames run after endTheDay, so the flags and the position must be reset by the
  // day end itself and not on the next morning.
  EXPECT_FALSE(room.spider.playerCaught || room.spider.huntPlayer);
  EXPECT_LT(flatDistance(room.at(), room.pose("SpiderStartPosition")), 0.01f);
  ASSERT_TRUE(room.nextDayHandedOver());
  room.expectHome("on the next morning");
  ASSERT_TRUE(room.playerWalksIn());
  EXPECT_TRUE(house.runUntilTrue(5, [&] { return room.spider.SpiderBitePlayer; })) << "it hunts again";
}

}  // namespace
}  // namespace pursuer_scenario
