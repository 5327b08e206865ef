// Crouching on the crouch button, and the crawl spaces' zones, on a small stage: him with his
// capsule, head and movement controller, her flags and eyes, the button and the sound table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/player/crawl_zones.h"
#include "game/player/fps_controller_new.h"
#include "game/player/player_crawl.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "game/pursuer/sound_effects.h"
#include "tests/support/test_world.h"
#include "tests/support/wire.h"

namespace {

using engine::vec3;
using game::playerCrawl;

struct Stage {
  testing_support::TestWorld tw;
  engine::Object* player = tw.create("Player");
  engine::Object* head = tw.create("Head", player);
  engine::CharacterController* capsule = player->addComponent<engine::CharacterController>();
  game::FPSControllerNEW* controller = player->addComponent<game::FPSControllerNEW>();
  engine::Button* button = tw.screenButton("CrouchButton", {1000, 100, 120, 120}, "crouch");
  playerCrawl* crawl = button->object().addComponent<playerCrawl>();
  game::EnemyAIMorga* morga = tw.add<game::EnemyAIMorga>("MorgaParent");
  engine::Object* eyes = tw.create("MorgaEye");
  engine::Object* crouchParent = tw.create("CrouchButtonParent");

  Stage() {
    player->setTag("Player");
    capsule->height = playerCrawl::kStanding.capsuleHeight;
    controller->setEnabled(false);  // only its speeds and crouch flag are read here
    morga->setEnabled(false);       // only her flags are read and written
    head->transform().setLocalPosition(playerCrawl::kStanding.head);
    auto* sounds = tw.create("SoundEffects")->addComponent<game::soundEffects>();
    sounds->hukaSig.name = "crouch";
    sounds->stand.name = "stand_up";
    testing_support::wire(*crawl, {{"player", "Player"},
                                   {"playerHead", "Player/Head"},
                                   {"soundHolder", "SoundEffects"},
                                   {"button", "TestCanvas/CrouchButton"},
                                   {"btn1", "TestCanvas/CrouchButton"}});
    tw.frames(1);
  }

  std::vector<std::string> clips() {
    std::vector<std::string> out;
    for (const auto& s : engine::AudioSystem::of(tw.world()).nullBackend()->started()) out.push_back(s.label.clip);
    return out;
  }
  std::string face() { return button->object().getComponent<engine::Image>()->icon; }
  vec3 speeds() const { return {controller->forwardSpeed, controller->backwardSpeed, controller->sidestepSpeed}; }

  void expectPosture(const playerCrawl::Posture& p, bool crouched, const std::string& faceName,
                     const std::string& when) {
    EXPECT_EQ(crawl->PlayerHukarSig, crouched) << when;
    EXPECT_EQ(controller->playerCrouch, crouched) << when;
    EXPECT_FLOAT_EQ(capsule->height, p.capsuleHeight) << when;
    EXPECT_EQ(head->transform().localPosition(), p.head) << when;
    EXPECT_EQ(speeds(), vec3(p.forward, p.backward, p.sidestep)) << when;
    EXPECT_EQ(face(), faceName) << when;
  }
};

TEST(Crouch, TheButtonTogglesPostureSpeedsSoundAndFace) {
  Stage s;
  EXPECT_EQ(s.face(), "crouch") << "standing, the button offers to crouch";
  s.tw.tap("TestCanvas/CrouchButton");
  s.expectPosture(playerCrawl::kCrouching, true, "stand", "after the first click");
  EXPECT_EQ(s.clips(), std::vector<std::string>{"crouch"});
  EXPECT_EQ(s.speeds(), vec3(1, 1, 1));
  EXPECT_FLOAT_EQ(s.capsule->height, 1.8f);

  s.tw.tap("TestCanvas/CrouchButton");
  s.expectPosture(playerCrawl::kStanding, false, "crouch", "after the second click");
  EXPECT_EQ(s.clips(), (std::vector<std::string>{"crouch", "stand_up"}));
  EXPECT_EQ(s.speeds(), vec3(5, 4, 5));
  EXPECT_FLOAT_EQ(s.capsule->height, 2.76f);
}

// Standing restores 5 / 4 / 5 whatever the speeds were when he crouched (a freeze, a trap).
TEST(Crouch, StandingRestoresTheStandingSpeedsWhateverCameBefore) {
  for (vec3 before : {vec3(0, 0, 0), vec3(2, 3, 7), vec3(5, 4, 5)}) {
    Stage s;
    s.controller->forwardSpeed = before.x;
    s.controller->backwardSpeed = before.y;
    s.controller->sidestepSpeed = before.z;
    s.crawl->TaskOnClick();
    s.crawl->TaskOnClick();
    EXPECT_EQ(s.speeds(), vec3(5, 4, 5)) << before.x << " " << before.y << " " << before.z;
  }
}

// standUp() from the capture and fall sequences, by name as the scenes call it: always standing.
TEST(Crouch, StandUpForcesStandingFromEitherPosture) {
  for (bool crouchedFirst : {true, false}) {
    Stage s;
    if (crouchedFirst) s.crawl->TaskOnClick();
    EXPECT_TRUE(s.button->object().sendMessage("standUp"));
    s.expectPosture(playerCrawl::kStanding, false, "crouch", crouchedFirst ? "from crouching" : "from standing");
    EXPECT_EQ(s.clips().back(), "stand_up");
  }
}

// A crouched body really is short: it walks through an opening 1.9 high that stops him standing.
TEST(Crouch, TheCrouchedCapsuleFitsUnderALowLintel) {
  Stage s;
  s.player->transform().setPosition({0, 1.38f, 0});
  auto* floor = s.tw.add<engine::BoxCollider>("Floor");
  floor->size = {20, 1, 20};
  floor->object().transform().setPosition({0, -0.5f, 0});
  auto* lintel = s.tw.add<engine::BoxCollider>("Lintel");  // 1.9 to 3.9 above the floor, at z = 2
  lintel->size = {20, 2, 0.3f};
  lintel->object().transform().setPosition({0, 2.9f, 2});
  auto walk = [&] {
    for (int i = 0; i < 120; ++i) {
      s.capsule->move({0, -0.2f, 0});
      s.capsule->move({0, 0, 0.05f});
      s.tw.frames(1);
    }
    return s.player->transform().position().z;
  };
  EXPECT_LT(walk(), 2.0f) << "standing, the lintel stops him";
  s.player->transform().setPosition({0, 1.38f, 0});
  s.crawl->TaskOnClick();
  s.tw.frames(1);
  EXPECT_GT(walk(), 3.0f) << "crouched, he passes under it";
}

// The zones: for each, what a step inside and the way out do to her flags, her eyes and the button.
struct ZoneRow {
  const char* name;
  engine::Component* (*make)(engine::Object&);
  bool telling;   // tells her he is in a hole, hiding and not seen
  bool blinding;  // switches her eyes off while he is inside
};
const ZoneRow kZones[] = {
    {"crawlHoleTrigger",
     [](engine::Object& o) -> engine::Component* { return o.addComponent<game::crawlHoleTrigger>(); }, true, false},
    {"crawlVentilTrumma",
     [](engine::Object& o) -> engine::Component* { return o.addComponent<game::crawlVentilTrumma>(); }, true, true},
    {"hideCrouchButton",
     [](engine::Object& o) -> engine::Component* { return o.addComponent<game::hideCrouchButton>(); }, false, false},
};

TEST(CrawlZones, EachZoneWhileHeIsInsideAndOnceHeLeaves) {
  for (const ZoneRow& row : kZones) {
    Stage s;
    engine::Object* zone = s.tw.create(std::string(row.name) + "Zone");
    engine::Component* trigger = row.make(*zone);
    std::vector<testing_support::Link> links = {{"crouchButton", "CrouchButtonParent"}};
    if (row.telling) {
      links.push_back({"morga", "MorgaParent"});
      links.push_back({"morgaEyes", "MorgaEye"});
    }
    testing_support::wire(*trigger, links);
    auto* him = s.player->addComponent<engine::BoxCollider>();
    auto* other = s.tw.add<engine::BoxCollider>("Box");

    auto inside = [&](engine::Collider& c) {
      trigger->onTriggerEnter(c);
      trigger->onTriggerStay(c);
    };
    s.morga->seePlayer = true;
    inside(*other);
    trigger->onTriggerExit(*other);
    EXPECT_TRUE(s.crouchParent->activeSelf() && s.eyes->activeSelf() && s.morga->seePlayer) << row.name << ": not him";

    inside(*him);
    EXPECT_EQ(s.morga->playerInHole, row.telling) << row.name;
    EXPECT_EQ(s.morga->playerHiding, row.telling) << row.name;
    EXPECT_EQ(s.morga->seePlayer, !row.telling) << row.name;
    EXPECT_EQ(s.eyes->activeSelf(), !row.blinding) << row.name;
    EXPECT_FALSE(s.crouchParent->activeSelf()) << row.name << ": he cannot stand up inside";

    trigger->onTriggerExit(*him);
    EXPECT_FALSE(s.morga->playerInHole || s.morga->playerHiding) << row.name;
    EXPECT_TRUE(s.eyes->activeSelf()) << row.name;
    EXPECT_TRUE(s.crouchParent->activeSelf()) << row.name;
  }
}

// In the hole a sighting she makes meanwhile is wiped on his next step inside.
TEST(CrawlZones, TheHoleWipesEachNewSighting) {
  Stage s;
  auto* hole = s.tw.add<game::crawlHoleTrigger>("Hole");
  testing_support::wire(*hole,
                        {{"morga", "MorgaParent"}, {"morgaEyes", "MorgaEye"}, {"crouchButton", "CrouchButtonParent"}});
  auto* him = s.player->addComponent<engine::BoxCollider>();
  hole->onTriggerStay(*him);
  s.morga->seePlayer = true;
  hole->onTriggerStay(*him);
  EXPECT_FALSE(s.morga->seePlayer);
}

}  // namespace
