// The targets that act through zones, hold buttons and plates of their own: the screw plates, the
// picture frame, the shotgun table, the cradle, the fuel tank and the well's crank.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/fields.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "game/common/game_settings.h"
#include "game/interaction/hold_targets.h"
#include "game/interaction/pick_up.h"
#include "game/interaction/screw_plates.h"
#include "game/interaction/target_props.h"
#include "game/interaction/zone_targets.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "game/pursuer/sound_effects.h"
#include "tests/game/interaction/target_rig.h"

using target_rig::TargetRig;

namespace {

// Drives the interaction targets one at a time in a TargetRig world and checks what each one
// changes around itself. A test or its fixture builds the objects, wires them into the target's
// public fields and runs a frame before acting. It then calls a trigger callback with a collider,
// calls a method by name or sets the hold flag, and steps the world's clock. Results are read back
// from active states, tags, transforms and the rig's recorders, which keep the flags and calls a
// target sends out. Engine references show whether an object has been destroyed.
engine::Object* hiddenObject(TargetRig& rig, const std::string& name, bool active = false) {
  engine::Object* o = rig.tw.create(name);
  o->setActive(active);
  return o;
}

// The player's body, as the zones see it.
engine::Collider& playerBody(TargetRig& rig) {
  engine::Object* player = rig.tw.create("Player");
  player->setTag("Player");
  // Parked away from the origin, because the tests pass the returned collider to the zone
  // callbacks themselves and need no real contact.
  player->transform().setPosition({-30, 0, 0});
  return *player->addComponent<engine::CharacterController>();
}

// ---- screw plates ---------------------------------------------------------------------------

// Each screw goes 0.8 s after it is taken out; the plate falls 1 s after the last one.
TEST(ScrewPlate, EachScrewGoesAndThePlateFallsOnceAllAreOut) {
  TargetRig rig;
  engine::Object* plateObject = rig.tw.create("Plate");
  auto* body = plateObject->addComponent<engine::Rigidbody>();
  // Kinematic means the physics does not move the plate, so this flag turning false is what the
  // test reads as the fall.
  body->isKinematic = true;
  auto* plate = plateObject->addComponent<game::skruvplattaOutside>();
  // References rather than raw pointers: they turn false once the object is destroyed, which is
  // how the loop below sees a screw go.
  std::vector<engine::Ref<engine::Object>> screws;
  for (int n = 0; n < 4; ++n) {
    screws.emplace_back(rig.tw.create("Screw" + std::to_string(n + 1)));
    plate->Screw[static_cast<std::size_t>(n)] = screws.back();
  }
  rig.tw.frames(1);

  for (int n = 0; n < 4; ++n) {
    plate->skruv[static_cast<std::size_t>(n)] = true;
    // The method names count from 1 while the arrays count from 0, so n = 0 calls Screw1Bort. The
    // assert ends the test if the call by name is refused, since the waits after it would then
    // mean nothing.
    ASSERT_TRUE(plate->callMethod("Screw" + std::to_string(n + 1) + "Bort"));
    // The two waits bracket the 0.8 s delay: the screw is looked for at 0.7 s and again at 0.9 s.
    rig.tw.run(0.7);
    EXPECT_TRUE(screws[static_cast<std::size_t>(n)]) << "screw " << n + 1 << " still there at 0.7 s";
    rig.tw.run(0.2);
    EXPECT_FALSE(screws[static_cast<std::size_t>(n)]) << "screw " << n + 1 << " gone after 0.8 s";
    if (n < 3) {
      // This makes 2.1 s since the screw was taken out, well past the one second fall delay, so a
      // plate that fell before all four were out would be caught here.
      rig.tw.run(1.2);
      EXPECT_TRUE(body->isKinematic) << "the plate holds with " << 3 - n << " screws left";
    }
  }
  // At this point 0.9 s have passed since the last call: the plate already counts its screws as
  // gone but has not been released.
  EXPECT_TRUE(plate->skruvBorta);
  EXPECT_TRUE(body->isKinematic) << "not at once";
  // Now 1.2 s after the last call. The second is counted from taking the screw out, not from its
  // vanishing at 0.8 s, which would put the fall at 1.8 s.
  rig.tw.run(0.3);
  EXPECT_FALSE(body->isKinematic) << "it falls a second after the last screw came out";
  EXPECT_EQ(rig.tw.world().errorCount(), 0u);
}

// ---- the picture frame ------------------------------------------------------------------------

TEST(PictureFrame, APieceInTheHandGoesIntoTheFrame) {
  TargetRig rig;
  engine::Object* sounds = rig.tw.create("SoundEffects");
  sounds->addComponent<engine::AudioSource>();
  sounds->addComponent<game::soundEffects>();
  auto* frame = rig.tw.add<game::tavelbitTrigger>("TavelbitTrigger");
  // The frame looks for the carried piece through the hand object, the same one that rig.hold
  // fills.
  frame->checkTavelbitar = rig.hand;
  frame->checkTavla = rig.tw.scene().findPath("GameController");
  for (std::size_t i = 0; i < 4; ++i) {
    // The pieces in the frame start hidden, so a piece being active later can only mean that it
    // was put in.
    frame->tbRam[i] = hiddenObject(rig, "Tb" + std::to_string(i + 1) + "Ram");
    frame->tbHand[i] = rig.model(("tb" + std::to_string(i + 1)).c_str());
  }
  frame->dropObjectButton = rig.dropButton;
  frame->mittenRing = rig.mittenRing;
  frame->soundHolder = sounds;
  engine::Collider& player = playerBody(rig);
  rig.tw.frames(1);

  frame->onTriggerStay(player);  // empty-handed: nothing
  EXPECT_FALSE(rig.recorder("startNewDay").touched());

  // The third piece, index 2 in the arrays, is used so that a frame which just filled its first
  // place would fail the checks on tbRam[0] and tavelbit1.
  rig.hold("tb3");
  // Switched on here so that the check further down can see the frame switch it off.
  rig.mittenRing->setActive(true);
  frame->onTriggerStay(player);
  EXPECT_FALSE(rig.pick->have("tb3"));
  EXPECT_TRUE(rig.recorder("startNewDay").flags["tavelbit3"]);
  EXPECT_FALSE(rig.recorder("startNewDay").flags["tavelbit1"]);
  EXPECT_TRUE(frame->tbRam[2]->activeSelf());
  EXPECT_FALSE(frame->tbRam[0]->activeSelf());
  EXPECT_FALSE(rig.model("tb3")->activeSelf());
  EXPECT_FALSE(rig.dropButton->activeSelf());
  EXPECT_FALSE(rig.mittenRing->activeSelf());
  EXPECT_EQ(rig.tw.world().errorCount(), 0u);
}

// ---- the shotgun table ------------------------------------------------------------------------

TEST(ShotgunTable, TheThreePartsMakeTheGun) {
  TargetRig rig;
  engine::Object* zone = rig.tw.create("DeliverShotgunParts");
  zone->addComponent<engine::AudioSource>();
  auto* table = zone->addComponent<game::DeliverShotgunParts>();
  // The field called Player takes the hand object, where the carried part is looked up; the body
  // that enters the zone is the separate collider made below.
  table->Player = rig.hand;
  for (std::size_t i = 0; i < 3; ++i) {
    table->shotgunPartTable[i] = hiddenObject(rig, "ShotgunPart" + std::to_string(i + 1) + "Table");
    table->shotgunPartHand[i] = rig.model(("gunDel" + std::to_string(i + 1)).c_str());
  }
  table->dropObjectButton = rig.dropButton;
  // The gun and the ammunition start hidden, because their appearing is the sign that the gun is
  // complete.
  table->Shotgun = hiddenObject(rig, "Shotgun");
  table->moreAmmo = hiddenObject(rig, "MoreAmmo");
  engine::Collider& player = playerBody(rig);
  rig.tw.frames(1);

  // Parts one and three go first, leaving a gap, so the table has to remember each part by itself
  // and cannot depend on the order of delivery.
  for (const char* part : {"gunDel1", "gunDel3"}) {
    rig.hold(part);
    table->onTriggerStay(player);
    EXPECT_FALSE(rig.pick->have(part));
    EXPECT_FALSE(rig.model(part)->activeSelf());
  }
  EXPECT_TRUE(table->shotgunPart[0] && table->shotgunPart[2] && !table->shotgunPart[1]);
  EXPECT_TRUE(table->shotgunPartTable[0]->activeSelf());
  EXPECT_FALSE(table->Shotgun->activeSelf()) << "two parts are no gun";

  rig.hold("gunDel2");
  table->onTriggerStay(player);
  EXPECT_TRUE(table->Shotgun->activeSelf());
  EXPECT_TRUE(table->moreAmmo->activeSelf());
  // This includes the part delivered last: none of the three may stay visible beside the finished
  // gun.
  for (const auto& part : table->shotgunPartTable) EXPECT_FALSE(part->activeSelf()) << "the parts became the gun";
  EXPECT_FALSE(rig.dropButton->activeSelf());
  EXPECT_EQ(rig.tw.world().errorCount(), 0u);
}

// ---- the cradle ---------------------------------------------------------------------------------

struct Cradle {
  // The rig owns the world that the pointers below point into. They do not follow an object's
  // destruction, so a test that outlives the teddy must hold an engine reference to it.
  TargetRig rig;
  game::teddyInVagga* cradle = nullptr;
  engine::Object* teddy = nullptr;
  engine::Object* vesslin = nullptr;
  game::EnemyAIMorga* her = nullptr;

  Cradle() {
    cradle = rig.tw.add<game::teddyInVagga>("VaggaZone");
    vesslin = hiddenObject(rig, "Vesslin");
    cradle->vesslin = vesslin;
    cradle->gameController = rig.tw.scene().findPath("GameController");
    // The same pursuer that the rig's pick-up knows, so the flags set through `her` are the ones
    // the cradle reads.
    cradle->morga = rig.pick->Morga;
    cradle->MorgaStartPos = rig.part("MorgaStartPos");
    // A place of its own, so that being sent home can be told from not having moved.
    rig.part("MorgaStartPos")->transform().setPosition({3, 0, 40});
    her = rig.pick->Morga->getComponent<game::EnemyAIMorga>();
    teddy = rig.tw.create("Teddy(Clone)");
    teddy->setTag("teddy");
    teddy->addComponent<engine::MeshRenderer>();
    teddy->addComponent<engine::BoxCollider>();
    rig.tw.frames(1);
  }
  // Asks for the base type and gets the box collider added in the constructor.
  engine::Collider& teddyBody() { return *teddy->getComponent<engine::Collider>(); }
  // Reads through the renderer without a check, so call it only while the teddy still exists.
  float alpha() { return teddy->getComponent<engine::MeshRenderer>()->material().color.a; }
};

TEST(Cradle, TheTeddyPutIntoTheCradleFadesAndTheGhostComes) {
  Cradle c;
  // Taken before the fade begins, since c.teddy dangles once the teddy has been destroyed.
  engine::Ref<engine::Object> teddy(c.teddy);
  c.cradle->onTriggerEnter(c.teddyBody());
  // Without its tag the teddy no longer matches what the cradle accepts, so entering again cannot
  // start a second fade.
  EXPECT_EQ(c.teddy->tag(), "Untagged");
  EXPECT_TRUE(c.cradle->fadeDown);
  EXPECT_EQ(c.rig.pick->Morga->transform().position(), engine::vec3(3, 0, 40)) << "she is called home";
  EXPECT_TRUE(c.rig.recorder("startNewDay").flags["vesslinAppeard"]);

  c.rig.tw.run(1.0);
  // Alpha starts at 1 and loses 0.3 in one second, leaving 0.7. The tolerance of 0.02 allows about
  // 0.07 s of frame rounding.
  EXPECT_NEAR(c.alpha(), 0.7f, 0.02f) << "0.3 a second";
  // The material must also be switched to transparent, or the lowered alpha would not show.
  EXPECT_TRUE(c.alpha() < 1 && c.teddy->getComponent<engine::MeshRenderer>()->material().transparent());
  EXPECT_FALSE(c.vesslin->activeSelf());
  // That makes 3.5 s in all; at 0.3 a second the alpha reaches zero after about 3.33 s.
  c.rig.tw.run(2.5);
  EXPECT_FALSE(teddy) << "faded away";
  EXPECT_TRUE(c.vesslin->activeSelf());
  EXPECT_FALSE(c.cradle->fadeDown);
  EXPECT_EQ(game::settingsOf(c.rig.tw.world()).teddyInPlace(), 1);
  EXPECT_EQ(c.rig.tw.world().errorCount(), 0u);
}

TEST(Cradle, IgnoresAnythingButTheTeddyAndATeddyWhileHeIsCaught) {
  struct Case {
    const char* name;
    const char* tag;
    bool caught;
  };
  // Each case breaks just one of the two conditions: the wrong tag while he is free, then the
  // right tag while he is caught.
  for (const Case& k : {Case{"something else", "vas", false}, Case{"while caught", "teddy", true}}) {
    Cradle c;
    c.teddy->setTag(k.tag);
    c.her->playerGetCaught = k.caught;
    c.cradle->onTriggerEnter(c.teddyBody());
    // Had a fade begun, half a second would have brought the alpha down to 0.85, far enough for
    // the check below to notice.
    c.rig.tw.run(0.5);
    EXPECT_FALSE(c.cradle->fadeDown) << k.name;
    EXPECT_EQ(c.teddy->tag(), k.tag) << k.name;
    EXPECT_FLOAT_EQ(c.alpha(), 1.0f) << k.name;
    EXPECT_FALSE(c.rig.recorder("startNewDay").flags["vesslinAppeard"]) << k.name;
  }
}

// An arrow-struck pursuer sleeps on where she lies.
TEST(Cradle, LeavesASleepingPursuerWhereSheIs) {
  Cradle c;
  c.her->hitByArrow = true;
  // Neither the origin nor MorgaStartPos, so any move the cradle makes would show.
  c.rig.pick->Morga->transform().setPosition({10, 0, 10});
  c.cradle->onTriggerEnter(c.teddyBody());
  EXPECT_EQ(c.rig.pick->Morga->transform().position(), engine::vec3(10, 0, 10));
  // Her sleep only spares her the move; the teddy is still accepted.
  EXPECT_TRUE(c.cradle->fadeDown);
}

// ---- hold buttons: the fuel tank and the well ----------------------------------------------------

struct FuelTank {
  TargetRig rig;
  game::fillingFuel* tank = nullptr;
  engine::Object* place = nullptr;
  engine::Object* meter = nullptr;
  engine::Object* button = nullptr;
  engine::Image* bar = nullptr;
  engine::Object* lid = nullptr;
  engine::Object* gasSound = nullptr;

  FuelTank() {
    engine::Object* holder = rig.tw.create("BrunnsVevScriptHolderFuel");
    tank = holder->addComponent<game::fillingFuel>();
    tank->gameController = rig.tw.scene().findPath("GameController");
    button = hiddenObject(rig, "FuelTankButton");
    meter = hiddenObject(rig, "FuelMeter");
    // The bar is a child of the meter, so hiding the meter hides the bar too while its fill amount
    // stays stored in the image.
    bar = rig.tw.create("FuelBar", meter)->addComponent<engine::Image>();
    bar->setFillAmount(0);
    tank->fillFuelButton = button;
    tank->fillFuelMeter = meter;
    tank->fillFuealBar = bar;
    tank->doorRay = rig.seeRay;
    tank->pickUpHolder = rig.hand;
    tank->pickUpButton = rig.pickUpButton;
    lid = rig.tw.create("Tanklock");
    auto* clips = lid->addComponent<engine::Animation>();
    // With automatic playing off, lastPlayed() can only report a clip that the tank itself
    // started.
    clips->playAutomatically = false;
    for (const char* name : {"tanklockOpen", "tanklockClose"}) {
      engine::AnimationClip clip;
      clip.name = name;
      clip.length = 0.4f;
      clips->clips().push_back(clip);
    }
    tank->tanklockAnim = lid;
    gasSound = hiddenObject(rig, "FillingGasSound");
    tank->fillingGasSoundHolder = gasSound;
    // Stands in front of the seeing ray, so turning the ray by 180 degrees is enough to look away
    // from it.
    place = rig.ahead("FueltankPlace", "fueltankPlace", 2.0f);
    rig.tw.frames(1);
  }
};

TEST(FuelTank, FillsWhileTheButtonIsHeldAndKeepsWhatWasFilled) {
  FuelTank f;
  engine::Ref<engine::Object> place(f.place);
  f.rig.tw.frames(2);
  EXPECT_TRUE(f.rig.pickUpButton->activeSelf()) << "without the can the hand answers";
  EXPECT_FALSE(f.meter->activeSelf());

  f.rig.hold("gascan");
  f.rig.tw.frames(2);
  EXPECT_TRUE(f.meter->activeSelf());
  EXPECT_TRUE(f.button->activeSelf());
  EXPECT_FLOAT_EQ(f.bar->fillAmount(), 0.0f) << "nothing until the button is held";

  // The hold is set directly on the tank instead of through a press on the screen button.
  f.tank->playerHoldButton = true;
  f.rig.tw.run(4.0);
  EXPECT_NEAR(f.bar->fillAmount(), 0.4f, 0.01f) << "a tenth a second";
  EXPECT_TRUE(f.gasSound->activeSelf());
  EXPECT_EQ(f.lid->getComponent<engine::Animation>()->lastPlayed(), "tanklockOpen");

  // Looking away lets go; the bar keeps its fill.
  f.rig.seeRay->transform().setEulerAngles({0, 180, 0});
  f.rig.tw.frames(2);
  EXPECT_FALSE(f.tank->playerHoldButton);
  EXPECT_FALSE(f.meter->activeSelf());
  EXPECT_FALSE(f.gasSound->activeSelf());
  // Read after the hold has ended, to show that letting go does not reset the bar.
  const float kept = f.bar->fillAmount();
  EXPECT_NEAR(kept, 0.4f, 0.01f);

  f.rig.seeRay->transform().setEulerAngles({0, 0, 0});
  // Looking away cleared the flag, and looking back does not set it again, so the hold has to be
  // renewed.
  f.tank->playerHoldButton = true;
  // Five more seconds add 0.5 to the kept 0.4. The bar stops at 0.9, just short of full, to show
  // that the car is not told too early.
  f.rig.tw.run(5.0);
  EXPECT_NEAR(f.bar->fillAmount(), 0.9f, 0.01f) << "on from where it stopped";
  EXPECT_FALSE(f.rig.recorder("checkTheCar").flags["fuelOK"]);
  // The missing tenth takes one second; the other 0.2 s are slack for frame rounding.
  f.rig.tw.run(1.2);
  EXPECT_TRUE(f.rig.recorder("checkTheCar").flags["fuelOK"]);
  EXPECT_FALSE(place) << "the tank place is used";
  EXPECT_FALSE(f.meter->activeSelf());
  EXPECT_EQ(f.lid->getComponent<engine::Animation>()->lastPlayed(), "tanklockClose");
  EXPECT_TRUE(f.rig.pick->have("gascan")) << "the can stays in the hand";
  EXPECT_EQ(f.rig.tw.world().errorCount(), 0u);
}

struct Well {
  TargetRig rig;
  game::playerVevar* well = nullptr;
  game::vevarBrunnLjud* sound = nullptr;
  engine::Object* crank = nullptr;
  engine::Object* winch = nullptr;
  engine::Object* rope = nullptr;
  engine::Object* button = nullptr;

  Well() {
    engine::Object* holder = rig.tw.create("WellScripts");
    well = holder->addComponent<game::playerVevar>();
    button = hiddenObject(rig, "BrunnsvevButton");
    engine::Object* soundObject = rig.tw.create("BrunnsLjud");
    soundObject->addComponent<engine::AudioSource>();
    sound = soundObject->addComponent<game::vevarBrunnLjud>();
    // This field takes the object that carries the audio source, not the component.
    sound->audioSource = soundObject;
    sound->vevLjud = engine::SoundName{"well_crank"};
    // Left unturned, so its rotation later is just what the crank has given it.
    winch = rig.tw.create("Vinsch");
    rope = rig.tw.create("Rope");
    rope->transform().setPosition({0, -3, 10});
    rope->transform().setEulerAngles({90, 0, 0});  // its forward axis points down the shaft
    well->brunnsVevButton = button;
    well->doorRay = rig.seeRay;
    well->rope = rope;
    well->winch = winch;
    well->brunnsLjud = soundObject;
    crank = rig.ahead("BrunnsvevInPlace", "brunnsvev", 2.0f);
    rig.tw.frames(1);
  }
};

TEST(Well, TheFittedCrankWindsTheRopeUpWhileHeld) {
  Well w;
  w.rig.tw.frames(2);
  EXPECT_FALSE(w.button->activeSelf()) << "nothing before the crank is fitted";
  // Set by hand here; the button depends on this flag as well as on the ray meeting the crank.
  w.well->vevInPlace = true;
  w.rig.tw.frames(2);
  EXPECT_TRUE(w.button->activeSelf());

  w.well->playerHoldButton = true;
  w.rig.tw.run(2.0);
  // The rope starts at y = -3 and gains 0.5 a second, so two seconds bring it to -2.
  EXPECT_NEAR(w.rope->transform().position().y, -2.0f, 0.05f) << "half a unit a second, upwards";
  // 100 degrees a second about its own z axis: 200 after two seconds.
  const engine::vec3 side = w.crank->transform().rotation() * engine::vec3(1, 0, 0);
  // The x axis turned by 200 degrees points to about (-0.94, -0.34). Cosine alone could not tell
  // the direction, since turning the other way gives the same x but y = +0.34.
  EXPECT_NEAR(side.x, std::cos(glm::radians(200.0f)), 0.02f);
  EXPECT_NEAR(side.y, std::sin(glm::radians(200.0f)), 0.02f);
  const engine::vec3 winchSide = w.winch->transform().rotation() * engine::vec3(1, 0, 0);
  EXPECT_NEAR(winchSide.y, std::sin(glm::radians(200.0f)), 0.02f) << "the winch turns with it";
  EXPECT_TRUE(w.sound->PlayerVevar);
  EXPECT_TRUE(w.sound->soundPlaying);

  // Looking at the gravel lets go.
  w.crank->setTag("grus");
  // The crank has not moved, so the ray still meets the same object; the changed tag alone ends
  // the hold.
  w.rig.tw.frames(2);
  EXPECT_FALSE(w.well->playerHoldButton);
  EXPECT_FALSE(w.button->activeSelf());
  EXPECT_FALSE(w.sound->PlayerVevar);
  // The well clears PlayerVevar first, and the sound component needs a further frame to act on it
  // and stop.
  w.rig.tw.frames(1);
  EXPECT_FALSE(w.sound->soundPlaying);
  EXPECT_EQ(w.rig.tw.world().errorCount(), 0u);
}

TEST(Well, TheRopesEndAtTheTopStopsTheCrankForGood) {
  Well w;
  w.well->vevInPlace = true;
  auto* stop = w.rig.tw.add<game::stopRopeTrigger>("StopRopeTrigger");
  // The stop trigger works on objects, so it is given those that own the well and sound
  // components.
  stop->vevaHolder = &w.well->object();
  stop->vev = w.crank;
  stop->vevButton = w.button;
  stop->brunnsLjud = &w.sound->object();
  engine::Object* end = w.rig.tw.create("RopeEnd");
  end->setTag("stoprope");
  auto* endBody = end->addComponent<engine::BoxCollider>();
  w.well->playerHoldButton = true;
  // A few frames of winding first, so that the trigger interrupts a crank really in motion.
  w.rig.tw.frames(3);

  stop->onTriggerEnter(*endBody);
  EXPECT_TRUE(w.well->noMoreVev);
  EXPECT_FALSE(w.well->playerHoldButton);
  // Without its tag the crank is no longer something the ray can recognise, so the button has no
  // reason to come back.
  EXPECT_EQ(w.crank->tag(), "Untagged");
  EXPECT_FALSE(w.button->activeSelf());
  const float y = w.rope->transform().position().y;
  // The hold is forced on again. A working crank would lift the rope by 0.5 in the next second, so
  // an unchanged height shows that the stop lasts.
  w.well->playerHoldButton = true;
  w.rig.tw.run(1.0);
  EXPECT_FLOAT_EQ(w.rope->transform().position().y, y) << "the crank turns no more";
}

}  // namespace

namespace {

// ---- the small props ----------------------------------------------------------------------------

// A body with a solid collider beside the prop, tagged `tag`.
engine::Collider& bodyTagged(TargetRig& rig, const std::string& name, const std::string& tag) {
  engine::Object* o = rig.tw.create(name);
  o->setTag(tag);
  o->transform().setPosition({-40, 0, 0});
  return *o->addComponent<engine::BoxCollider>();
}

TEST(Props, TheHitSpotLetsOnlyThePlayerThrough) {
  TargetRig rig;
  engine::Object* spot = rig.tw.create("PlankaHitSpot");
  auto* own = spot->addComponent<engine::BoxCollider>();
  auto* hit = spot->addComponent<game::plankaHitSpot>();
  engine::Collider& player = bodyTagged(rig, "Player", "Player");
  engine::Collider& box = bodyTagged(rig, "Box", "Untagged");
  rig.tw.frames(1);
  hit->onTriggerEnter(player);
  hit->onTriggerEnter(box);
  // Ignoring is set for a pair of colliders, so the spot lets the player pass and stays solid for
  // the box.
  EXPECT_TRUE(engine::physics(rig.tw.world()).collisionIgnored(*own, player));
  EXPECT_FALSE(engine::physics(rig.tw.world()).collisionIgnored(*own, box));
}

TEST(Props, TheSaunaBarKnockedDownFallsFreesHerAndGoes) {
  TargetRig rig;
  engine::Object* bar = rig.tw.create("BastuBom");
  bar->setTag("bastubomNere");
  bar->addComponent<engine::AudioSource>();
  auto* body = bar->addComponent<engine::Rigidbody>();
  body->isKinematic = true;
  auto* trigger = bar->addComponent<game::bomDestroyTrigger>();
  trigger->taBortPlanka = engine::SoundName{"plank_off"};
  trigger->morga = rig.pick->Morga;
  auto* her = rig.pick->Morga->getComponent<game::EnemyAIMorga>();
  // Set beforehand so that the bar's clearing of it can be seen.
  her->bastuBomNere = true;
  engine::Ref<engine::Object> alive(bar);
  rig.tw.frames(1);

  // A body with another tag goes first, to show that merely touching the trigger does nothing.
  trigger->onTriggerEnter(bodyTagged(rig, "Door", "innerdoorClosed"));
  EXPECT_TRUE(body->isKinematic) << "only the destroyer knocks it down";
  trigger->onTriggerEnter(bodyTagged(rig, "Destroyer", "bomdestroyer"));
  EXPECT_EQ(bar->tag(), "Untagged");
  EXPECT_FALSE(body->isKinematic);
  EXPECT_FALSE(her->bastuBomNere);
  EXPECT_TRUE(trigger->soundPlaying);
  // The two waits bracket the ten seconds: the bar is still there at 9.5 s and gone at 10.5 s.
  rig.tw.run(9.5);
  EXPECT_TRUE(alive);
  rig.tw.run(1.0);
  EXPECT_FALSE(alive) << "gone ten seconds later";
}

TEST(Props, TheTunnelLockMovesAsideOnceForThePlayer) {
  TargetRig rig;
  engine::Object* lock = rig.tw.create("TunnelLock");
  lock->addComponent<engine::AudioSource>();
  auto* own = lock->addComponent<engine::BoxCollider>();
  auto* clips = lock->addComponent<engine::Animation>();
  clips->playAutomatically = false;
  engine::AnimationClip slide;
  slide.name = "TunnelLock";
  slide.length = 0.5f;
  clips->clips().push_back(slide);
  auto* moved = lock->addComponent<game::moveTunnellock>();
  moved->ObjectLjud = engine::SoundName{"bolt_slide"};
  engine::Ref<engine::Object> alive(lock);
  engine::Collider& player = bodyTagged(rig, "Player", "Player");
  rig.tw.frames(1);

  moved->onTriggerEnter(bodyTagged(rig, "Rat", "Untagged"));
  EXPECT_FALSE(moved->LockMoved);
  moved->onTriggerEnter(player);
  EXPECT_TRUE(moved->LockMoved);
  EXPECT_EQ(clips->lastPlayed(), "TunnelLock");
  // He can pass at once, although the lock object itself stays in the world for some time yet.
  EXPECT_TRUE(engine::physics(rig.tw.world()).collisionIgnored(*own, player));
  rig.tw.run(20.5);
  EXPECT_FALSE(alive) << "gone twenty seconds later";
}

TEST(Props, TheGeneratorStartsAndRunsTwoSecondsLater) {
  TargetRig rig;
  engine::Object* generator = rig.tw.create("Generator");
  auto* source = generator->addComponent<engine::AudioSource>();
  auto* sound = generator->addComponent<game::generatorSound>();
  sound->generatorStart = engine::SoundName{"car_start"};
  sound->generatorRun = engine::SoundName{"car_idle"};
  rig.tw.frames(1);
  // Started by message name, as other objects would do it; the assert stops the test if nothing on
  // the generator answers.
  ASSERT_TRUE(generator->sendMessage("startGen"));
  // Checked at 1.9 s and 2.1 s, either side of the two second delay. The source is not playing
  // before that, so isPlaying() turning true marks the running sound.
  rig.tw.run(1.9);
  EXPECT_FALSE(source->isPlaying());
  rig.tw.run(0.2);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->clip.name, "car_idle");
}

TEST(Props, TheSpiderReachingThePlateStartsEating) {
  TargetRig rig;
  auto* plate = rig.tw.add<game::spiderFoodTrigger>("SpiderFoodTrigger");
  plate->Spider = rig.part("Spider");
  auto& spider = rig.recorder("spiderControll");
  // The recorder stands for the spider's controller. Its flags start opposite to the expected
  // result and the call count at zero, so each change must come from the plate.
  spider.flags["foodTime"] = true;
  spider.flags["spiderStartEat"] = false;
  spider.calls["idle"] = 0;
  rig.tw.frames(1);
  plate->onTriggerEnter(bodyTagged(rig, "Player", "Player"));
  EXPECT_FALSE(spider.calls["idle"]) << "only the spider";
  plate->onTriggerEnter(bodyTagged(rig, "SpiderBody", "Spider"));
  EXPECT_FALSE(spider.flags["foodTime"]);
  // Exactly one call: the player's touch before it must not have added another.
  EXPECT_EQ(spider.calls["idle"], 1);
  EXPECT_TRUE(spider.flags["spiderStartEat"]);
}

}  // namespace
