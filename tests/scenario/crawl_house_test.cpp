// Crouching and the crawl spaces in the real house: the C key crouches him; standing, the crawl
// hole's low lintel stops him, crouched he crawls through it; seen by her, he crawls into the hole
// and she loses sight of him and cannot take him there; in the cellar's duct her eyes go off until
// he is out; a capture while crouched brings him back to standing height for the next day; and in
// nightmare mode the hunt music follows her hunt.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "game/common/game_settings.h"
#include "game/player/fps_controller_new.h"
#include "game/player/joystick.h"
#include "game/player/player_crawl.h"
#include "game/pursuer/music_faders.h"
#include "tests/scenario/pursuer_house.h"

namespace pursuer_scenario {
namespace {

using engine::vec2;

constexpr const char* kCrouchParent = "Canvas/Controls/CrouchButtonParent";
constexpr const char* kCrouchButton = "Canvas/Controls/CrouchButtonParent/PlayerHukarSigButton";
constexpr const char* kJoystick = "Canvas/Controls/JoystickParent/Joystick";
// The hole runs through the living room's back wall (z = 10) at x 2.0 to 3.2, 1.9 high; the
// cellar's duct lies straight below it.
constexpr float kHoleX = 2.6f;
constexpr float kWallZ = 10.0f;

struct CrawlHouse : PursuerHouse {
  explicit CrawlHouse(bool nightmare = false) : PursuerHouse(game::kNormal, 1, nightmare) {}

  game::playerCrawl& crawl() { return component<game::playerCrawl>(kCrouchButton); }
  bool buttonShown() { return at(kCrouchParent).activeInHierarchy(); }
  vec3 feet() {
    engine::Object& p = at("Player");
    auto& capsule = component<engine::CharacterController>("Player");
    return p.transform().position() + capsule.center - vec3(0, capsule.height / 2, 0);
  }
  void pressC() {
    tw().key("C", true);
    tw().frames(1);
    tw().key("C", false);
    tw().frames(1);
  }
  // She stands in the living room's far corner, looking at him in front of the hole.
  void sheSeesHimAtTheHole() {
    const vec3 her{8.5f, 0.0f, 1.5f}, him{kHoleX, 0.0f, 8.6f};
    ASSERT_TRUE(agent().warp(her));
    morga->transform().setRotation(
        engine::quatFromEuler({0, glm::degrees(std::atan2(him.x - her.x, him.z - her.z)), 0}));
    placePlayer(him, 0);
    ASSERT_TRUE(runUntilTrue(3, [&] { return morga->seePlayer; })) << morga->situation;
  }
  vec2 stickPoint(vec2 value) {
    const engine::Rect& r = component<game::Joystick>(kJoystick).defaultRect;
    return vec2(r.x + r.width / 2, r.y + r.height / 2) + value * (r.width / 2);
  }
  // Pushes the stick fully forward until `done` holds or `seconds` pass; true when it held.
  template <class Done>
  bool walkUntil(double seconds, Done done) {
    tw().touchDown(0, stickPoint({0, 0}));
    tw().frames(1);
    tw().touchMove(0, stickPoint({0, 1}));
    const bool held = runUntilTrue(seconds, done);
    tw().touchUp(0, stickPoint({0, 1}));
    tw().frames(2);
    return held;
  }
};

TEST(CrawlHouse, StandingTheLintelStopsHimCrouchedHeCrawlsThrough) {
  CrawlHouse house;
  house.putPlayerAway();
  house.morga->setEnabled(false);  // out of the way: only the hole is played here
  house.placePlayer({kHoleX, 0.0f, 8.4f}, 0);
  EXPECT_FALSE(house.walkUntil(4, [&] { return house.feet().z > kWallZ; })) << "standing, he walked into the hole";
  EXPECT_LT(house.feet().z, kWallZ - 0.1f);

  // Stopped at the opening, he can still crouch there.
  EXPECT_TRUE(house.buttonShown()) << "the crouch button at the hole's mouth";
  EXPECT_FALSE(house.morga->playerInHole) << "feet at " << house.feet().z;
  house.pressC();
  ASSERT_TRUE(house.crawl().PlayerHukarSig) << "the C key crouches him";
  EXPECT_EQ(house.component<game::FPSControllerNEW>("Player").forwardSpeed, 1.0f);
  EXPECT_TRUE(house.walkUntil(8, [&] { return house.feet().z > kWallZ + 1.8f; })) << "feet at " << house.feet().z;
  EXPECT_LT(std::abs(house.feet().y), 0.2f) << "still on the ground floor";
  EXPECT_TRUE(house.buttonShown()) << "out of the hole the crouch button is back";

  house.pressC();
  EXPECT_FALSE(house.crawl().PlayerHukarSig);
  EXPECT_EQ(house.component<game::FPSControllerNEW>("Player").forwardSpeed, 5.0f);
}

TEST(CrawlHouse, SeenHeCrawlsIntoTheHoleAndSheLosesSightOfHim) {
  CrawlHouse house;
  house.sheSeesHimAtTheHole();
  if (::testing::Test::HasFatalFailure()) return;

  house.pressC();
  ASSERT_TRUE(house.crawl().PlayerHukarSig);
  ASSERT_TRUE(house.walkUntil(4, [&] { return house.feet().z > kWallZ - 0.2f || house.morga->playerGetCaught; }));
  ASSERT_FALSE(house.morga->playerGetCaught) << "caught before he reached the hole";
  EXPECT_TRUE(house.morga->playerInHole);
  EXPECT_TRUE(house.morga->playerHiding);
  EXPECT_FALSE(house.buttonShown()) << "he cannot stand up inside";
  house.pressC();
  EXPECT_TRUE(house.crawl().PlayerHukarSig) << "the C key does nothing while the button is away";

  // He stays in the hole: she never sees him there and never takes him.
  bool sawHim = false;
  house.runUntilTrue(20, [&] {
    sawHim = sawHim || house.morga->seePlayer;
    return house.morga->playerGetCaught;
  });
  EXPECT_FALSE(sawHim) << house.morga->situation;
  EXPECT_FALSE(house.morga->playerGetCaught) << house.morga->situation;
  EXPECT_TRUE(house.morga->playerInHole);

  // Out on the far side her flags clear and the button comes back.
  ASSERT_TRUE(house.walkUntil(6, [&] { return house.feet().z > kWallZ + 1.8f; })) << "feet at " << house.feet().z;
  EXPECT_FALSE(house.morga->playerInHole || house.morga->playerHiding);
  EXPECT_TRUE(house.buttonShown());
}

TEST(CrawlHouse, InTheDuctHerEyesAreOffUntilHeIsOut) {
  CrawlHouse house;
  house.putPlayerAway();
  house.morga->setEnabled(false);
  engine::Object& eyes = house.at("MorgaParent/MorgaEye");
  // The cell's grille and the loose grate in front of the duct are out of the way.
  for (auto* c : house.at("Prison/PrisonGaller/Galler").getComponents<engine::Collider>()) c->setEnabled(false);
  house.at("Furniture/FurniturePieces/GallerDoor").setActive(false);
  house.placePlayer({kHoleX, -3.6f, 8.4f}, 0);
  house.pressC();
  ASSERT_TRUE(house.crawl().PlayerHukarSig);
  ASSERT_TRUE(house.walkUntil(6, [&] { return house.feet().z > kWallZ - 0.2f; }))
      << "feet at " << house.feet().x << " " << house.feet().y << " " << house.feet().z;
  EXPECT_FALSE(eyes.activeSelf()) << "inside the duct";
  EXPECT_TRUE(house.morga->playerInHole);
  EXPECT_FALSE(house.buttonShown());
  ASSERT_TRUE(house.walkUntil(6, [&] { return house.feet().z > kWallZ + 1.8f; })) << "feet at " << house.feet().z;
  EXPECT_TRUE(eyes.activeSelf()) << "out of the duct";
  EXPECT_FALSE(house.morga->playerInHole);
}

// A day that ends while he is in the duct (he is taken out of it without leaving it) gives her
// her eyes back for the next day.
TEST(CrawlHouse, ADayEndInTheDuctGivesHerEyesBackNextMorning) {
  CrawlHouse house;
  engine::Object& eyes = house.at("MorgaParent/MorgaEye");
  house.placePlayer({kHoleX, -3.6f, kWallZ}, 0);
  ASSERT_FALSE(eyes.activeSelf()) << "in the duct";
  house.endTheDay();
  ASSERT_TRUE(house.runUntilTrue(40, [&] { return house.days->daysCounter >= 2 && house.morga->enabled(); }));
  EXPECT_TRUE(eyes.activeSelf());
  EXPECT_FALSE(house.morga->playerInHole || house.morga->playerHiding);
}

TEST(CrawlHouse, ACaptureWhileCrouchedBringsHimUpForTheNextDay) {
  CrawlHouse house;
  house.placePlayer({15.0f, 0.0f, 2.0f}, 0);
  house.pressC();
  ASSERT_TRUE(house.crawl().PlayerHukarSig);
  // She stands in the stair hall's doorway looking down the hall at him.
  ASSERT_TRUE(house.agent().warp({15.0f, 0.0f, 11.0f}));
  house.morga->transform().setRotation(engine::quatFromEuler({0, 180, 0}));
  ASSERT_TRUE(house.runUntilTrue(25, [&] { return house.morga->playerGetCaught; })) << house.morga->situation;
  ASSERT_TRUE(house.runUntilTrue(40, [&] { return house.days->daysCounter >= 2 && !house.end->enDayStart; }));
  EXPECT_FALSE(house.crawl().PlayerHukarSig);
  EXPECT_FLOAT_EQ(house.component<engine::CharacterController>("Player").height, 2.76f);
  EXPECT_EQ(house.component<game::FPSControllerNEW>("Player").forwardSpeed, 5.0f);
  // And the second day plays on with the crouch button working.
  house.runUntil(house.now() + 30);
  house.placePlayer({15.0f, 0.0f, 2.0f}, 0);
  if (house.buttonShown()) {
    house.pressC();
    EXPECT_TRUE(house.crawl().PlayerHukarSig) << "crouching works on the second day";
  } else {
    ADD_FAILURE() << "the crouch button is not back on the second day";
  }
}

// Nightmare mode: the hunt music fades in as she hunts him; he crawls into the hole, she loses him
// and the music fades out and stops. Out again he is caught: the capture fades the music out; on
// the next day a new hunt has its music again.
TEST(CrawlHouse, TheHuntMusicFollowsHerHuntAcrossADayEnd) {
  CrawlHouse house(true);
  auto& music = house.component<engine::AudioSource>("Sounds/MorgaHuntMusic");
  auto& fader = house.component<game::fadeUpDownMorgaHunt>("Sounds/MorgaHuntMusic");
  auto huntStarts = [&] {
    int n = 0;
    for (const auto& s : engine::AudioSystem::of(house.tw().world()).nullBackend()->started())
      n += s.label.clip == "music_hunt";
    return n;
  };
  ASSERT_FALSE(music.isPlaying()) << "no hunt yet";
  house.sheSeesHimAtTheHole();
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_TRUE(house.runUntilTrue(2, [&] { return house.morga->huntPlayer; })) << house.morga->situation;
  house.tw().frames(2);
  EXPECT_TRUE(music.isPlaying()) << "her hunt has its music";
  EXPECT_EQ(huntStarts(), 1);

  house.pressC();
  ASSERT_TRUE(house.walkUntil(4, [&] { return house.feet().z > kWallZ - 0.2f || house.morga->playerGetCaught; }));
  ASSERT_FALSE(house.morga->playerGetCaught);
  const float loudest = music.volume();
  EXPECT_GT(loudest, 0.1f) << "faded in while she came for him";
  // In the hole she loses him after a while; the music fades out and stops.
  ASSERT_TRUE(house.runUntilTrue(15, [&] { return !house.morga->huntPlayer; })) << house.morga->situation;
  EXPECT_TRUE(house.runUntilTrue(10, [&] { return !music.isPlaying(); })) << "volume " << music.volume();
  EXPECT_EQ(music.volume(), 0.0f);

  // Out on her side again, standing, and in her way: she hunts and strikes him.
  house.walkUntil(0.1, [] { return false; });
  house.placePlayer({15.0f, 0.0f, 2.0f}, 0);
  house.pressC();  // back out of the hole he stands up
  ASSERT_FALSE(house.crawl().PlayerHukarSig);
  ASSERT_TRUE(house.agent().warp({15.0f, 0.0f, 11.0f}));
  house.morga->transform().setRotation(engine::quatFromEuler({0, 180, 0}));
  ASSERT_TRUE(house.runUntilTrue(25, [&] { return house.morga->playerGetCaught; })) << house.morga->situation;
  EXPECT_EQ(huntStarts(), 2) << "the second hunt started the music from its beginning";
  ASSERT_TRUE(house.runUntilTrue(40, [&] { return house.days->daysCounter >= 2 && !house.end->enDayStart; }));
  // The capture fades the music out slowly, into the next morning, and then it is over.
  EXPECT_TRUE(house.runUntilTrue(20, [&] { return !music.isPlaying(); })) << "volume " << music.volume();
  EXPECT_FALSE(fader.playerCaught || fader.morgaSmackPlayer) << "the capture's fade-out is over";

  // The next day, once she is about again, a new hunt: the music comes back.
  ASSERT_TRUE(house.runUntilTrue(40, [&] { return house.morga->enabled(); }));
  ASSERT_TRUE(house.agent().warp({15.0f, 0.0f, 11.0f}));
  house.morga->transform().setRotation(engine::quatFromEuler({0, 180, 0}));
  house.placePlayer({15.0f, 0.0f, 2.0f}, 0);
  ASSERT_TRUE(house.runUntilTrue(5, [&] { return house.morga->huntPlayer; })) << house.morga->situation;
  house.tw().frames(2);
  EXPECT_TRUE(music.isPlaying()) << "day 2's hunt has its music";
  EXPECT_EQ(huntStarts(), 3);
}

}  // namespace
}  // namespace pursuer_scenario
