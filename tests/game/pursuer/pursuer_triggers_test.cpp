// The zones around the pursuer: a close player stays seen, the pepper wakes off, the window
// planks, the prison door, the car, the breaking floor, drawers, her steps and her voice.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/interaction/plank_hole.h"
#include "game/pursuer/enemy_eye.h"
#include "game/pursuer/floor_triggers.h"
#include "game/pursuer/morga_voice.h"
#include "game/pursuer/pursuer_triggers.h"
#include "game/pursuer/sound_effects.h"
#include "tests/game/pursuer/senses_rig.h"

namespace senses_test {
namespace {

// The pursuer with a solid capsule and a trigger sphere, and a tagged player. The tests hand these
// colliders straight to the zones' trigger handlers, so positions and physics contacts play no
// part in who enters what.
struct Zones : SensesRig {
  engine::CapsuleCollider* body = morgaObject->addComponent<engine::CapsuleCollider>();
  engine::SphereCollider* reach = morgaObject->addComponent<engine::SphereCollider>();
  engine::Object* player = tw.create("Player");
  engine::BoxCollider* playerBody = player->addComponent<engine::BoxCollider>();
  engine::Ref<engine::Object> her{morgaObject};
  Zones() {
    reach->isTrigger = true;
    player->setTag("Player");
    tw.frames(1);
  }
  template <class T>
  T* zone(const char* name) {
    // The object carries the given name, so a test can later search for that name to see whether
    // the zone has removed itself.
    return tw.add<T>(name);
  }
};

TEST(MorgaSeePlayerTrigger, AClosePlayerStaysSeenWhileInsideAndAsHeLeaves) {
  Zones z;
  auto* t = z.zone<game::morgaSeePlayerTrigger>("SeeZone");
  t->morga = z.her;
  t->onTriggerStay(*z.playerBody);
  EXPECT_FALSE(z.morga->seePlayer) << "only while she has him near";
  // Stays up for the rest of the test, so the next refusal is due to the collider and not to the
  // distance.
  z.morga->playerNearMorga = true;
  t->onTriggerStay(*z.reach);
  EXPECT_FALSE(z.morga->seePlayer) << "only the player";
  t->onTriggerStay(*z.playerBody);
  EXPECT_TRUE(z.morga->seePlayer);
  // Lowered by hand, so the exit has to raise it itself and cannot pass on what the stay left
  // behind.
  z.morga->seePlayer = false;
  t->onTriggerExit(*z.playerBody);
  EXPECT_TRUE(z.morga->seePlayer);
}

TEST(MorgaCloseSensor, ThePlayerComingCloseEndsHerBlindness) {
  Zones z;
  engine::Object* eyeObject = z.tw.create("MorgaEye", z.morgaObject);
  eyeObject->addComponent<engine::Camera>();
  auto* eye = eyeObject->addComponent<game::EnemyEye>();
  // Eye, body and pepper flag are put into the blinded state by hand; the single enter below must
  // undo all three.
  eye->setEnabled(false);
  z.body->setEnabled(false);
  z.morga->hitByPepper = true;
  auto* sensor = z.zone<game::MorgaCloseSensor>("MorgaCloseTrigger");
  sensor->morga = z.her;
  sensor->morgaEye = engine::Ref<engine::Object>(eyeObject);
  sensor->onTriggerEnter(*z.playerBody);
  EXPECT_TRUE(z.body->enabled());
  EXPECT_TRUE(eye->enabled());
  EXPECT_FALSE(z.morga->hitByPepper);
  // The sensor switches its own object off, which ends its work until something activates it
  // again.
  EXPECT_FALSE(sensor->object().activeSelf());
}

TEST(StopMorga, SheKnocksDownTheNailedPlanksOnceAndTheZoneGoes) {
  // None, some and all of the planks still nailed. With none, no plank falls and no clip plays,
  // but the zone must go all the same.
  for (int nailed : {0, 1, 3}) {
    SCOPED_TRACE(nailed);
    Zones z;
    auto* t = z.zone<game::stopMorga>("WindowZone");
    t->taBortPlanka.name = "boards_break";
    // Pointers to the three separate fields, so that the loop can fill them by index.
    engine::Ref<engine::Object>* refs[] = {&t->planka1, &t->planka2, &t->planka3};
    std::vector<engine::Rigidbody*> bodies;
    for (int i = 0; i < 3; ++i) {
      engine::Object* plank = z.tw.create(game::stopMorga::kNailedNames[i]);
      // The zone tells a nailed plank by its name. With nailed = 1 the first keeps its name and
      // the other two become "Loose".
      if (i >= nailed) plank->setName("Loose");  // knocked off by the player already
      auto* b = plank->addComponent<engine::Rigidbody>();
      // Held in place like a nailed plank; a knock shows as this flag going down.
      b->isKinematic = true;
      bodies.push_back(b);
      *refs[i] = engine::Ref<engine::Object>(plank);
    }
    t->onTriggerEnter(*z.reach);
    EXPECT_NE(z.tw.scene().find("WindowZone"), nullptr) << "her trigger volume does not count";
    t->onTriggerEnter(*z.body);
    for (int i = 0; i < 3; ++i) {
      // Planks at or past the nailed count must stay untouched: still kinematic and without the
      // walk tag.
      EXPECT_EQ(bodies[i]->isKinematic, i >= nailed);
      EXPECT_EQ(bodies[i]->object().tag() == "plankawalk", i < nailed);
    }
    auto clips = z.clipsStarted();
    // One clip for each plank knocked down, not one for the whole window.
    EXPECT_EQ(std::count(clips.begin(), clips.end(), "boards_break"), nailed);
    // The removal takes effect with the next frame, so the search by name has to come after it.
    z.tw.frames(1);
    EXPECT_EQ(z.tw.scene().find("WindowZone"), nullptr);
    EXPECT_EQ(z.errors(), 0);
  }
}

// Both members are made through the Zones base, which is complete by then. The door's references
// are set in the constructor, before any handler is called.
struct Prison : Zones {
  game::morgaClosePrisondoor* door = zone<game::morgaClosePrisondoor>("PrisonDoorZone");
  engine::Object* noiseObjects = tw.create("PrisonNoiseObjects");
  Prison() {
    door->morga = her;
    door->noiceObjects = engine::Ref<engine::Object>(noiseObjects);
    door->camSound = engine::Ref<engine::Object>(tw.create("PrisonCamera"));
  }
};

TEST(MorgaClosePrisondoor, HerFirstEntryClosesTheDoorAndStartsTheLaughLaterOnesOpenIt) {
  Prison p;
  // Raised beforehand to show that closing the door makes her drop the noise she was following.
  p.morga->morgaHearObject = true;
  p.door->onTriggerEnter(*p.body);
  EXPECT_TRUE(p.door->firstTime);
  EXPECT_TRUE(p.morga->prisondoorClosed);
  EXPECT_FALSE(p.morga->morgaHearObject);
  EXPECT_TRUE(p.morga->startTimerSearch);
  // The first entry also sets the search timer going, starting from 4 and not from 0.
  EXPECT_EQ(p.morga->timerSearch, 4);
  EXPECT_FALSE(p.noiseObjects->activeSelf());
  // The same call now has the opposite effect, because firstTime is up.
  p.door->onTriggerEnter(*p.body);
  EXPECT_FALSE(p.morga->prisondoorClosed);
  EXPECT_EQ(p.errors(), 0);
}

TEST(MorgaClosePrisondoor, SeeingThePlayerOrHisEscapeStopsTheRule) {
  Prison seeing;
  seeing.morga->seePlayer = true;
  seeing.door->onTriggerEnter(*seeing.body);
  // Seeing the player does not use up the first entry: firstTime stays down.
  EXPECT_FALSE(seeing.door->firstTime);
  EXPECT_FALSE(seeing.morga->prisondoorClosed);

  // A separate world, so that nothing from the first case, such as seePlayer, can be the reason
  // for the result here.
  Prison escaped;
  escaped.morga->playerInPrison = escaped.morga->playerHiding = true;
  escaped.door->onTriggerEnter(*escaped.playerBody);
  EXPECT_FALSE(escaped.morga->playerInPrison);
  EXPECT_FALSE(escaped.morga->playerHiding);
  EXPECT_TRUE(escaped.door->playerEscaped);
  // She no longer sees him and this would be her first entry, so playerEscaped is what keeps the
  // door from closing.
  escaped.door->onTriggerEnter(*escaped.body);
  EXPECT_FALSE(escaped.morga->prisondoorClosed);
}

TEST(MorgaClosePrisondoor, StayingWhileSeeingThePlayerLowersDoorClosed) {
  Prison p;
  // Set directly, without an entry, so that only the stay handler can change it.
  p.door->doorClosed = true;
  p.door->onTriggerStay(*p.body);
  EXPECT_TRUE(p.door->doorClosed);
  p.morga->seePlayer = true;
  p.door->onTriggerStay(*p.body);
  EXPECT_FALSE(p.door->doorClosed);
}

TEST(MorgaStandCarTrigger, ByTheCarWhileSheStaysAndNotOnceSheLeaves) {
  Zones z;
  auto* t = z.zone<game::morgaStandCarTrigger>("CarZone");
  t->morga = z.her;
  // The player's collider comes first, while the flag is still down, so a zone that took any
  // collider would be caught.
  t->onTriggerStay(*z.playerBody);
  EXPECT_FALSE(z.morga->morgaStandBesideCar);
  t->onTriggerStay(*z.body);
  EXPECT_TRUE(z.morga->morgaStandBesideCar);
  t->onTriggerExit(*z.body);
  EXPECT_FALSE(z.morga->morgaStandBesideCar);
}

TEST(TriggerFallFloor, TheBoardsFallTheFallSoundPlaysAndTheTriggerGoesWithoutCallingHer) {
  Zones z;
  auto* t = z.zone<game::triggerFallFloor>("BreakingFloor");
  engine::Ref<engine::Object>* bits[] = {&t->bit1, &t->bit2, &t->bit3, &t->bit4};
  std::vector<engine::Rigidbody*> boards;
  // Each board starts kinematic and is reached through its own bit field; all four must be
  // released by a single entry.
  for (auto* bit : bits) {
    auto* b = z.tw.create("Board")->addComponent<engine::Rigidbody>();
    b->isKinematic = true;
    boards.push_back(b);
    *bit = engine::Ref<engine::Object>(&b->object());
  }
  auto* sounds = z.tw.add<game::soundEffects>("SoundEffects");
  sounds->fallFloor.name = "boards_break";
  // The trigger holds no clip itself: the sound comes from the soundEffects component on this
  // object, using its fallFloor clip.
  t->soundHolder = engine::Ref<engine::Object>(&sounds->object());
  engine::Object* hole = z.tw.create("PlacePlankTrigger");
  auto* plankHole = hole->addComponent<game::placePlanka>();
  plankHole->setEnabled(false);  // only its flag is read here
  t->placePlankTrigger = engine::Ref<engine::Object>(hole);
  // Her body is tried first, while the boards still hang, so the refusal can be seen on a board.
  t->onTriggerEnter(*z.body);
  EXPECT_TRUE(boards[0]->isKinematic) << "only the player breaks it";
  t->onTriggerEnter(*z.playerBody);
  for (auto* b : boards) EXPECT_FALSE(b->isKinematic);
  auto clips = z.clipsStarted();
  // One sound for the whole floor, although four boards fall.
  EXPECT_EQ(std::count(clips.begin(), clips.end(), "boards_break"), 1);
  EXPECT_FALSE(z.morga->morgaHearObject);
  // The flag has to be set even though the component is disabled.
  EXPECT_TRUE(plankHole->holeOpen) << "the plank can go in the hole now";
  z.tw.frames(1);
  EXPECT_EQ(z.tw.scene().find("BreakingFloor"), nullptr);
  EXPECT_EQ(z.errors(), 0);
}

TEST(ObjectIsMoving, RidesAlongWithTheDrawerItLiesIn) {
  // The first two names count as drawers; "Shelf" is the counterexample and must not become the
  // parent.
  for (const char* drawer : {"ByroLoda", "Loda", "Shelf"}) {
    Zones z;
    engine::Object* d = z.tw.create(drawer);
    auto* dc = d->addComponent<engine::BoxCollider>();
    auto* thing = z.zone<game::objectIsMoving>("Matches");
    thing->onTriggerEnter(*dc);
    // Wrapped in std::string because comparing two char pointers would compare addresses, not
    // text.
    EXPECT_EQ(thing->object().parent() == d, std::string(drawer) != "Shelf") << drawer;
  }
}

TEST(OnlySound, SoundsOnItsOwnFloorTagAndNeverCallsHer) {
  Zones z;
  auto* golv = z.tw.create("Floor");
  golv->setTag("golv");
  auto* golvC = golv->addComponent<engine::BoxCollider>();
  auto* terrain = z.tw.create("Ground");
  terrain->setTag("Terrain");
  auto* terrainC = terrain->addComponent<engine::BoxCollider>();
  auto* a = z.tw.create("Vase");
  a->addComponent<engine::AudioSource>()->playOnAwake = false;
  a->addComponent<game::onlySound>()->ObjectLjud.name = "creak_1";
  a->addComponent<game::boxFall>()->boxLjud.name = "creak_2";
  // Each of the two components is offered both floors, the boards' "golv" first and then the
  // terrain.
  for (auto& c : a->components())
    if (auto* o = dynamic_cast<game::onlySound*>(c.get())) o->onTriggerEnter(*golvC), o->onTriggerEnter(*terrainC);
  a->getComponent<game::boxFall>()->onTriggerEnter(*golvC);
  a->getComponent<game::boxFall>()->onTriggerEnter(*terrainC);
  // The list is exact, so each component sounded once for its two contacts: one floor tag was
  // accepted and the other refused.
  EXPECT_EQ(z.clipsStarted(), (std::vector<std::string>{"creak_1", "creak_2"}));
  EXPECT_FALSE(z.morga->morgaHearObject);
}

TEST(MorgaVoice, FootstepsByGroundAndTheLaughStaysWhereItStarted) {
  Zones z;
  engine::Object* anim = z.tw.create("MorgaAnim", z.morgaObject);
  anim->addComponent<engine::AudioSource>()->playOnAwake = false;
  auto* steps = anim->addComponent<game::MorgaFootstep>();
  steps->step();  // no clips: nothing, and no error
  // A list with one clip leaves nothing to chance, so the log shows which of the two lists the
  // step drew from.
  steps->footstepMorga = {{"creak_1"}};
  steps->footstepGrusMorga = {{"creak_2"}};
  steps->step();
  steps->walkGrus = true;
  steps->step();
  EXPECT_EQ(z.clipsStarted(), (std::vector<std::string>{"creak_1", "creak_2"}));

  auto* voice = z.tw.add<game::MorgaSounds>("MorgaSounds");
  voice->transform().setPosition({2, 1, 3});
  auto* source = voice->getComponent<engine::AudioSource>();
  // The component does not bring an audio source of its own; the test has to add one before the
  // voice can play through it.
  EXPECT_EQ(source, nullptr);
  voice->object().addComponent<engine::AudioSource>()->playOnAwake = false;
  voice->Mlaugh = {{"clock_ring"}};
  voice->skratt.name = "door_creak";
  voice->startMorgaSound();
  // This sound goes through the object's own source, so it can be read from the source's clip and
  // playing state.
  EXPECT_EQ(voice->getComponent<engine::AudioSource>()->clip.name, "clock_ring");
  EXPECT_TRUE(voice->getComponent<engine::AudioSource>()->isPlaying());
  voice->morgaSkrattar();
  auto& log = engine::AudioSystem::of(z.tw.world()).nullBackend()->started();
  EXPECT_EQ(log.back().label.clip, "door_creak");
  // The laugh is a free sound: no owner in the log, only the position where the voice stood when
  // it began.
  EXPECT_TRUE(log.back().label.owner.empty());
  EXPECT_EQ(log.back().params.position, vec3(2, 1, 3));
  EXPECT_EQ(z.errors(), 0);
}

}  // namespace
}  // namespace senses_test
