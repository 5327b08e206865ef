// The crossbow's and the shotgun's firing on their own, and the spider hatch they can drop: what
// the aim must find before an arrow flies, how far the shot reaches and pushes, and the hatch's
// single drop.
#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/interaction/pick_up.h"
#include "game/interaction/spider_hatch.h"
#include "game/interaction/weapons.h"
#include "game/pursuer/sound_effects.h"
#include "game/pursuer/spider_controll.h"
#include "tests/game/interaction/look_rig.h"

namespace {

using engine::vec3;

// The look rig with both weapons' firing components on aims along +z from the origin.
struct WeaponRig : look_rig::LookRig {
  game::ShootArrow* crossbow = nullptr;
  game::shootGun* gun = nullptr;

  WeaponRig() {
    engine::Object* sounds = tw.create("SoundEffects");
    sounds->addComponent<engine::AudioSource>();
    sounds->addComponent<game::soundEffects>();
    pick->soundHolder = sounds;

    crossbow = tw.add<game::ShootArrow>("ShootArrowRay");
    crossbow->SeeRay = &crossbow->object();
    crossbow->arrow = engine::Template{"Arrow"};
    crossbow->bulletSpawn = tw.create("BulletSpawn");
    crossbow->bulletSpawn->transform().setPosition({0, 0, 0.5f});
    crossbow->arrowCheckHolder = hand;
    crossbow->soundHolder = sounds;
    for (auto* part : {&crossbow->shootButton, &crossbow->laddad, &crossbow->Oladdad, &crossbow->Arrow})
      *part = tw.create("crossbow part");
    crossbow->Oladdad->setActive(false);

    engine::Object* aim = tw.create("ShootRay");
    aim->setActive(false);  // fired only by the tests that want it
    gun = aim->addComponent<game::shootGun>();
    gun->SeeRay1 = aim;
    gun->ammoCheckHolder = hand;
    gun->soundHolder = sounds;
    gun->morgaHearSound = engine::Template{"MorgaHearSound"};
    gun->noiceDP = aim;
    gun->shootButton = tw.create("ShootGunButton");
    for (auto* anim : {&gun->shotgunAnim, &gun->playerShootAnim}) {
      *anim = tw.create("anim");
      (*anim)->addComponent<engine::Animation>()->playAutomatically = false;
    }
    pick->ammo = tw.create("ammo");
    tw.frames(1);
  }

  engine::Object* wallAhead(float distance) {
    engine::Object* wall = tw.create("Wall");
    wall->transform().setPosition({0, 0, distance});
    wall->addComponent<engine::BoxCollider>()->size = {4, 4, 0.2f};
    return wall;
  }
};

TEST(Crossbow, APressWaitsUntilTheSightFindsSomethingThenTheArrowFliesAtIt) {
  WeaponRig rig;
  rig.pick->armborstArrowOK = rig.pick->haveArrow = true;
  rig.crossbow->shooting = true;
  rig.tw.frames(10);
  EXPECT_EQ(rig.tw.scene().find("Arrow(Clone)"), nullptr) << "nothing within reach: no arrow";
  EXPECT_TRUE(rig.crossbow->shooting) << "the press is kept";
  EXPECT_TRUE(rig.pick->armborstArrowOK);

  rig.wallAhead(20.0f);
  rig.tw.frames(2);
  engine::Object* flying = rig.tw.scene().find("Arrow(Clone)");
  ASSERT_NE(flying, nullptr);
  EXPECT_FALSE(rig.crossbow->shooting);
  EXPECT_FALSE(rig.pick->armborstArrowOK || rig.pick->haveArrow);
  EXPECT_TRUE(rig.crossbow->Oladdad->activeSelf());
  EXPECT_FALSE(rig.crossbow->laddad->activeSelf() || rig.crossbow->Arrow->activeSelf() ||
               rig.crossbow->shootButton->activeSelf());
  const vec3 v = flying->getComponent<engine::Rigidbody>()->velocity();
  EXPECT_NEAR(glm::length(v), game::ShootArrow::kArrowSpeed, 1.0f);
  EXPECT_GT(v.z, 29.0f) << "straight at the wall";
  EXPECT_GT(glm::dot(flying->transform().forward(), glm::normalize(v)), 0.99f) << "it points where it flies";
}

// The shot pushes a loose body within its reach with a force of `power` along the shot, and
// reaches nothing beyond 13 m; either way the shell is spent and the noise is made.
TEST(Shotgun, TheShotPushesWhatItReachesAndNothingBeyond) {
  struct Row {
    float distance;
    bool pushed;
  };
  for (const Row& r : {Row{5.0f, true}, Row{12.5f, true}, Row{14.0f, false}}) {
    SCOPED_TRACE(r.distance);
    WeaponRig rig;
    engine::Object* crate = rig.wallAhead(r.distance);
    auto* body = crate->addComponent<engine::Rigidbody>();
    body->useGravity = false;
    rig.pick->oldShotgunLoaded = true;
    rig.gun->object().setActive(true);
    rig.gun->shooting = true;
    rig.tw.frames(3);
    EXPECT_FALSE(rig.pick->oldShotgunLoaded);
    EXPECT_NE(rig.tw.scene().find("MorgaHearSound(Clone)"), nullptr);
    EXPECT_EQ(body->velocity().z > 0.1f, r.pushed) << "speed " << body->velocity().z;
    EXPECT_EQ(rig.tw.world().errorCount(), 0u);
  }
}

}  // namespace

namespace {

// The hatch over the spider's way, with the spider out of its nest and not biting (this house
// has no spider controller yet, so both its flags read false): the first drop moves its home
// out past the hatch and takes its zones away; nothing drops twice.
TEST(SpiderHatch, DroppedOnceByAShotOrAnArrowWithTheSpiderOut) {
  struct Row {
    const char* by;
    bool arrow;
  };
  for (const Row& r : {Row{"the shotgun", false}, Row{"an arrow", true}}) {
    SCOPED_TRACE(r.by);
    testing_support::TestWorld tw;
    auto* hatch = tw.add<game::shootSpiderButton>("SpiderHatchButton");
    hatch->shootbutton = &hatch->object();
    hatch->luckaAnim = tw.create("SpiderLucka");
    auto* anim = hatch->luckaAnim->addComponent<engine::Animation>();
    anim->playAutomatically = false;
    engine::AnimationClip close;
    close.name = "SpiderLuckaClose";
    close.length = 0.5f;
    anim->clips().push_back(close);
    for (auto* o :
         {&hatch->spider, &hatch->spiderTrigger1, &hatch->spiderTrigger2, &hatch->leaveTrigger, &hatch->foodPos,
          &hatch->spiderNestpos, &hatch->spiderStartpos, &hatch->spiderNestposShut, &hatch->spiderStartposShut})
      *o = tw.create("part");
    // Out of its nest and not biting: the case where the hatch shuts it out of the nest.
    auto* spider = hatch->spider->addComponent<game::spiderControll>();
    spider->setEnabled(false);  // only its flags are read here
    spider->spiderInNest = false;
    hatch->spiderNestposShut->transform().setPosition({7, 0, 17});
    hatch->spiderStartposShut->transform().setPosition({7, 0, 15});
    engine::Object* arrow = tw.create("Arrow(Clone)");
    arrow->setTag("arrow");
    auto* arrowCollider = arrow->addComponent<engine::BoxCollider>();
    tw.frames(1);

    auto drop = [&] { r.arrow ? hatch->onTriggerEnter(*arrowCollider) : hatch->closeSpiderlucka(); };
    drop();
    EXPECT_TRUE(hatch->buttonShot);
    EXPECT_TRUE(anim->isPlaying("SpiderLuckaClose"));
    EXPECT_EQ(hatch->spiderNestpos->transform().position(), vec3(7, 0, 17));
    EXPECT_EQ(hatch->spiderStartpos->transform().position(), vec3(7, 0, 15));
    EXPECT_FALSE(hatch->spiderTrigger1->activeSelf() || hatch->spiderTrigger2->activeSelf());
    EXPECT_EQ(hatch->leaveTrigger->activeSelf(), !r.arrow) << "only the arrow takes the leaving zone";
    EXPECT_TRUE(hatch->spider->activeSelf()) << "out of its nest, it is not shut in";

    hatch->spiderNestposShut->transform().setPosition({1, 0, 1});
    drop();
    EXPECT_EQ(hatch->spiderNestpos->transform().position(), vec3(7, 0, 17)) << "a second drop does nothing";
    EXPECT_EQ(tw.world().errorCount(), 0u);
  }
}

TEST(SpiderHatch, DroppedWithTheSpiderInItsNestShutsItIn) {
  testing_support::TestWorld tw;
  auto* hatch = tw.add<game::shootSpiderButton>("SpiderHatchButton");
  hatch->shootbutton = &hatch->object();
  hatch->luckaAnim = tw.create("SpiderLucka");
  hatch->luckaAnim->addComponent<engine::Animation>()->playAutomatically = false;
  for (auto* o : {&hatch->spider, &hatch->spiderTrigger1, &hatch->spiderTrigger2, &hatch->leaveTrigger, &hatch->foodPos,
                  &hatch->spiderNestpos, &hatch->spiderStartpos, &hatch->spiderNestposShut, &hatch->spiderStartposShut})
    *o = tw.create("part");
  auto* spider = hatch->spider->addComponent<game::spiderControll>();
  spider->setEnabled(false);  // only its flags are read here
  spider->spiderInNest = true;
  tw.frames(1);

  hatch->closeSpiderlucka();
  EXPECT_TRUE(hatch->buttonShot);
  for (engine::Object* off : {hatch->spider.get(), hatch->spiderTrigger1.get(), hatch->spiderTrigger2.get(),
                              hatch->leaveTrigger.get(), hatch->foodPos.get(), hatch->spiderNestpos.get()})
    EXPECT_FALSE(off->activeSelf()) << off->name() << ": the spider and its room are shut away";
  EXPECT_FALSE(hatch->object().activeSelf()) << "the plate is spent";
  EXPECT_EQ(tw.world().errorCount(), 0u);
}

}  // namespace
