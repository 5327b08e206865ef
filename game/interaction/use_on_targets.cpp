// The hand button on targets: the row of every target the look loop dispatches to, and the one
// frame every hand row goes through. Most targets are data (hand_rows.h); the few whose behaviour
// breaks that shape name an effect of their own below the frame.
#include <algorithm>
#include <string>

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/common/scene_access.h"
#include "game/interaction/pick_up.h"
#include "game/pursuer/enemy_ai_morga.h"

namespace game {

namespace {

using Kind = FlagWrite::Kind;

// The exit door's lock flags and the car's readiness live on the game controller.
constexpr FlagWrite exitDoor(std::string_view field, Kind kind = Kind::SetTrue) {
  // The first member is a pointer to a PickUp member, not an object: applySteps resolves it on the
  // running component, which is what lets the rows be compile-time data.
  return {&PickUp::gameController, "CheckExitDoor", field, kind};
}
constexpr FlagWrite car(std::string_view field, Kind kind = Kind::SetTrue) {
  // Same holder as exitDoor but another component type on it. The type name is what keeps a field
  // such as batteryOK apart from the exit door's batteryLockOk.
  return {&PickUp::gameController, "checkTheCar", field, kind};
}
constexpr FlagWrite insidePlate(std::string_view field, Kind kind = Kind::SetTrue) {
  // The inside and outside plates use the same field names, skruv1 and Screw1Bort among them, so
  // the holder and type given here decide which plate hears of the screw.
  return {&PickUp::skruvPlatta, "skruvplatta", field, kind};
}
constexpr FlagWrite outsidePlate(std::string_view field, Kind kind = Kind::SetTrue) {
  // Four screws here against two inside, so the names run up to skruv4 and Screw4Bort.
  return {&PickUp::skruvPlattaOutside, "skruvplattaOutside", field, kind};
}

// A screw taken out with the screwdriver: its clip, and the plate told which screw is gone.
constexpr TargetSteps screwOut(std::string_view clip, FlagWrite gone, FlagWrite removeIt) {
  // applySteps goes through the writes in order: first the plate's flag, then the call that
  // removes the screw. The screw object disappears 0.8 seconds later, which leaves its clip time
  // to show, and the plate falls 1 second after its update finds the last flag set. The new tag
  // keeps the screw from matching its row again in the meantime.
  return {.clip = clip, .retag = kUntagged, .writes = {gone, removeIt}};
}

// Plays or stops one named clip on the holder's Animation. A holder without one throws, naming the
// object and the clip, so a wrongly wired scene shows itself at the first use. The stop case
// serves rows such as the attic cable, which halts "FanSpinn".
void playClip(const engine::Ref<engine::Object>& holder, const ClipOn& c) {
  auto* anim = holder->getComponent<engine::Animation>();
  if (!anim) throw engine::MissingReference("no animation on " + holder->name() + " for " + std::string(c.clip));
  if (c.stop)
    anim->stop(c.clip);
  else
    anim->play(c.clip);
}

// Clearing isKinematic hands the object over to gravity and collisions. A missing body throws
// here, since a target meant to fall would otherwise hang in place with its row already spent.
void setFree(engine::Object& o) {
  auto* body = o.getComponent<engine::Rigidbody>();
  if (!body) throw engine::MissingReference("no body on " + o.name() + " to fall");
  body->isKinematic = false;
}

}  // namespace

// Builds the table that targetRow searches and applyHandRow carries out. A row says which items
// are needed, what to answer without them, what to do with them and whether the item is used up.
// Steps left out keep their defaults and are skipped, so a row with only an effect, such as
// "planka", leaves all the work to its method.
std::span<const HandRow> PickUp::targetRows() {
  // One row per target tag of the look table, in its order.
  static constexpr HandRow rows[] = {
      // The cables: the first two turn their door lamp green.
      {.tag = "bluekabel",
       .needs = {"avbitare"},
       .hint = "NeedAvbitarTongText",
       .does = {.destroyed = true,
                .switches = {{{&PickUp::avklipptKabel, true}}},
                .writes = {exitDoor("lampa1ok"), exitDoor("counter", Kind::AddOne)},
                .turnsGreen = &PickUp::LampaDoor1,
                .sound = &PickUp::klippKabel}},
      {.tag = "bluekabelcellar",
       .needs = {"avbitare"},
       .hint = "NeedAvbitarTongText",
       .does = {.destroyed = true,
                .switches = {{{&PickUp::avklipptKabelCellar, true}}},
                .writes = {exitDoor("lampa2ok"), exitDoor("counter", Kind::AddOne)},
                .turnsGreen = &PickUp::LampaDoor2,
                .sound = &PickUp::klippKabel}},
      // The attic's cable stops the fan in the tunnel.
      {.tag = "bluekabelvind",
       .needs = {"avbitare"},
       .hint = "NeedAvbitarTongText",
       .does = {.switches = {{{&PickUp::fanCollider, false}, {&PickUp::avklipptKabelVind, true}}},
                .clips = {{{&PickUp::fan, "FanSpinn", true}}},
                .removed = &PickUp::KabelVind,
                .sound = &PickUp::klippKabel}},
      // The exit door's planks come off in two blows: the first leaves one hanging.
      {.tag = "planka", .needs = {"hammare"}, .hint = "NeedhammerText", .effect = &PickUp::exitDoorPlank},
      // An attic plank knocked down becomes the loose plank.
      {.tag = "plankavind",
       .needs = {"hammare"},
       .hint = "NeedhammerText",
       .does = {.falls = true, .retag = "plankawalk", .sound = &PickUp::taBortPlanka}},
      {.tag = "exitdoor",
       .needs = {"exitKey"},
       .hint = "NeedHusnyckelText",
       .missing = {.sound = &PickUp::doorLocked},
       .does = {.writes = {exitDoor("openExitdoor", Kind::Call)}}},
      // One padlock key opens both padlocks: it stays in the hand.
      {.tag = "hanglock",
       .needs = {"hanglockKey"},
       .hint = "NeedhangLockKeyText",
       .does = {.falls = true,
                .retag = kUntagged,
                .writes = {exitDoor("hangLockBort"), exitDoor("counter", Kind::AddOne)},
                .fallsToo = &PickUp::Bom,
                .sound = &PickUp::klippKabel}},
      {.tag = "hanglockgarage",
       .needs = {"hanglockKey"},
       .hint = "NeedhangLockKeyText",
       .does = {.falls = true,
                .retag = kUntagged,
                .writes = {{{&PickUp::doorRayHolder, "openDoors", "garageportLock"}}},
                .sound = &PickUp::klippKabel}},
      {.tag = "phpadlock",
       .needs = {"playhouseKey"},
       .hint = "NeedplayhouseKeyText",
       .does = {.falls = true, .retag = kUntagged, .sound = &PickUp::klippKabel},
       .effect = &PickUp::playhouseDoorUnlocked},
      {.tag = "dpadlock",
       .needs = {"padlockCode"},
       .hint = "NeedpadlockCodeText",
       .does = {.falls = true,
                .retag = kUntagged,
                .clips = {{{&PickUp::DdoorLock, "DlockAnim"}}},
                .writes = {exitDoor("DpadlockBort")},
                .sound = &PickUp::klippKabel}},
      {.tag = "batteryholder",
       .needs = {"battery"},
       .hint = "NeedbatteryText",
       .missing = {.clip = {&PickUp::batterySpak, "BattSpakNotOK"}},
       .does = {.clip = "BatteryLockOpen",
                .retag = kUntagged,
                .switches = {{{&PickUp::batteryOnPlace, true}}},
                .clips = {{{&PickUp::batterySpak, "BattSpakOK"}}},
                .writes = {exitDoor("batteryLockOk")},
                .sound = &PickUp::placeBattery},
       .usedUp = true},
      {.tag = "safedoor",
       .needs = {"safeKey"},
       .hint = "NeedsafeKeyText",
       .missing = {.sound = &PickUp::safeDoordoorLocked},
       .does = {.clip = "safeDoorOpen", .retag = kUntagged, .sound = &PickUp::safeDoorOpen}},
      {.tag = "vapenskopdoor",
       .needs = {"weaponKey"},
       .hint = "NeedweaponKeyText",
       .missing = {.sound = &PickUp::safeDoordoorLocked},
       .does = {.clip = "VapenDoorOpen", .retag = kUntagged, .sound = &PickUp::vapenDoorOpen}},
      // The picture frame takes its pieces through its own zone; the hand only says what is missing.
      {.tag = "tavelbitar", .everyPass = &PickUp::pictureFrame},
      {.tag = "screw1",
       .needs = {"screwdriver"},
       .hint = "NeedscrewdriverText",
       .does = screwOut("Screw1Open", insidePlate("skruv1"), insidePlate("Screw1Bort", Kind::Call))},
      {.tag = "screw2",
       .needs = {"screwdriver"},
       .hint = "NeedscrewdriverText",
       .does = screwOut("Screw2Open", insidePlate("skruv2"), insidePlate("Screw2Bort", Kind::Call))},
      {.tag = "camera",
       .needs = {"hammare"},
       .hint = "NeedhammerText",
       .does = {.retag = kUntagged,
                .switches = {{{&PickUp::kamera, false}, {&PickUp::kameraBroken, true}}},
                .sound = &PickUp::hitCam},
       .effect = &PickUp::cameraBroken},
      {.tag = "giljocutarea",
       .needs = {"melon"},
       .hint = "cutThingsHereText",
       .does = {.switches = {{{&PickUp::giljoCutArea, false}, {&PickUp::melonInPlace, true}}},
                .writes = {{{&PickUp::giljotin, "giljotinTrigger", "meloninPlace"}}},
                .sound = &PickUp::placeMelon},
       .usedUp = true,
       .clearsLatches = true},
      {.tag = "stortkugg",
       .needs = {"kugg1", "kugg2"},
       .hint = "SomethingMissingHereText",
       .does = {.sound = &PickUp::placebrunnsvev},
       .effect = &PickUp::cogwheelFitted,
       .usedUp = true,
       .clearsLatches = true},
      // The crank fitted on the well is turned through its own hold button (playerVevar).
      {.tag = "brunn",
       .needs = {"brunnsvev"},
       .hint = "NeedWinchhandleText",
       .does = {.colliderOff = true,
                .switches = {{{&PickUp::brunnsvevInPlace, true}, {&PickUp::pickUpButton, false}}},
                .writes = {{{&PickUp::brunnsvevsHolder, "playerVevar", "vevInPlace"}}},
                .sound = &PickUp::placebrunnsvev},
       .usedUp = true,
       .clearsLatches = true},
      {.tag = "screwout1",
       .needs = {"screwdriver"},
       .hint = "NeedscrewdriverText",
       .does = screwOut("ELscrew", outsidePlate("skruv1"), outsidePlate("Screw1Bort", Kind::Call))},
      {.tag = "screwout2",
       .needs = {"screwdriver"},
       .hint = "NeedscrewdriverText",
       .does = screwOut("ELscrew", outsidePlate("skruv2"), outsidePlate("Screw2Bort", Kind::Call))},
      {.tag = "screwout3",
       .needs = {"screwdriver"},
       .hint = "NeedscrewdriverText",
       .does = screwOut("ELscrew", outsidePlate("skruv3"), outsidePlate("Screw3Bort", Kind::Call))},
      {.tag = "screwout4",
       .needs = {"screwdriver"},
       .hint = "NeedscrewdriverText",
       .does = screwOut("ELscrew", outsidePlate("skruv4"), outsidePlate("Screw4Bort", Kind::Call))},
      // The engine: six bolts out with the wrench (kept), then the parts go in (used up).
      {.tag = "topplocksskruv",
       .needs = {"wrench"},
       .hint = "NeedWrenchText",
       .does = {.destroyed = true, .writes = {car("topplocksskruvar", Kind::AddOne)}, .sound = &PickUp::skruva}},
      {.tag = "topplockPlace",
       .needs = {"topplock"},
       .hint = "NeedEnginePartText",
       .does = {.destroyed = true,
                .switches = {{{&PickUp::topplockInPlace, true}}},
                .writes = {car("topplockOK")},
                .sound = &PickUp::drarIspak},
       .usedUp = true},
      {.tag = "carbatteryPlace",
       .needs = {"carbattery"},
       .hint = "NeedCarBatteryText",
       .does = {.destroyed = true,
                .switches = {{{&PickUp::carbatteryInPlace, true}}},
                .writes = {car("batteryOK")},
                .sound = &PickUp::drarIspak},
       .usedUp = true},
      // The tank is filled through fillingFuel's hold button, which also offers the hand.
      {.tag = "fueltankPlace", .needs = {"gascan"}, .hint = "NeedGasolineText", .ringOnly = true},
      {.tag = "sparkplugPlace",
       .needs = {"sparkplug"},
       .hint = "NeedSparkPlugText",
       .does = {.switches = {{{&PickUp::sparkPlugInPlace, true}, {&PickUp::sparkPlugCable, false}}},
                .writes = {car("sparkplugOK")},
                .sound = &PickUp::drarIspak},
       .usedUp = true},
      {.tag = "platevind",
       .needs = {"meat"},
       .hint = "emptyPlateText",
       .does = {.destroyed = true,
                .switches = {{{&PickUp::meatOnPlate, true}, {&PickUp::spiderTrigger, false}}},
                .sound = &PickUp::meatPlate},
       .effect = &PickUp::meatOnThePlate,
       .usedUp = true},
      {.tag = "vind2lock",
       .needs = {"specialkey"},
       .hint = "NeedSpecialKeyText",
       .does = {.retag = kUntagged,
                .switches = {{{&PickUp::specialkeyInPlace, true}}},
                .clips = {{{&PickUp::specialkeyLock, "vind2LockOpen"}, {&PickUp::specialkeyDoor, "vind2DoorOpen"}}}},
       .effect = &PickUp::atticLockSounds,
       .usedUp = true},
      {.tag = "bookplace",
       .needs = {"book"},
       .hint = "MaybePutSomethingHereText",
       .does = {.retag = kUntagged,
                .switches = {{{&PickUp::bookInPlace, true}}},
                .clips = {{{&PickUp::secretWall, "fakeWallMove"}}},
                .writes = {{{&PickUp::gameController, "startNewDay", "vesslinMomAppeard"}}}},
       .effect = &PickUp::bookPlaced,
       .usedUp = true},
      // The extra lock's lever is pulled by hand.
      {.tag = "spak",
       .does = {.clip = "Spak",
                .retag = kUntagged,
                .switches = {{{&PickUp::extremeLockOn, false}, {&PickUp::extremeLockOff, true}}},
                .writes = {exitDoor("extremeLockOk")},
                .sound = &PickUp::drarIspak}},
      // The lock's motor needs its switch found elsewhere: every press says so.
      {.tag = "lockmotor", .effect = &PickUp::switchNotFound},
      // The remote works the lock through its own button; the hand only says when it is missing.
      {.tag = "remoteLock", .needs = {"remote"}, .hint = "NeedRemoteControlText", .keepsPressWithItem = true},
      // The prison door's two pins are pulled by hand.
      {.tag = "sprint1",
       .does = {.clip = "sprintAnim",
                .retag = kUntagged,
                .writes = {{{&PickUp::prisonDoor, "prisonDoorOpenClose", "sprint1Bort"}}}}},
      // The locked prison door offers no hand at all and swallows a press.
      {.tag = "prisondoorlocked", .everyPass = &PickUp::prisonDoorLocked},
      {.tag = "sprint2",
       .does = {.clip = "sprintAnim",
                .retag = kUntagged,
                .writes = {{{&PickUp::prisonDoor, "prisonDoorOpenClose", "sprint2Bort"}}}}},
  };
  // The span points into the static table, so it and the row pointers taken from it stay valid
  // after the return.
  return rows;
}

// Matches the whole tag, so "bluekabelvind" does not stop at the "bluekabel" row before it. A tag
// without a row gives nullptr, which the caller must test before using the result.
const HandRow* PickUp::targetRow(std::string_view tag) {
  std::span<const HandRow> rows = targetRows();
  auto row = std::find_if(rows.begin(), rows.end(), [&](const HandRow& r) { return r.tag == tag; });
  return row == rows.end() ? nullptr : &*row;
}

// Carries one row through one pass of the look loop. First it shows the hand and the ring, and
// without a press it ends there. With a press it looks for a needed item, answers if none is held,
// and otherwise runs the row's steps, then its effect, then uses up the item. The order matters:
// the effect may still ask which item is held.
void PickUp::applyHandRow(const HandRow& row, const engine::RaycastHit& hit) {
  // Such a row takes over the whole pass, pressed or not, including what is shown and what happens
  // to the press.
  if (row.everyPass) return (this->*row.everyPass)(row, hit);
  if (!row.ringOnly) show(pickUpButton, true);
  show(mittenRing, true);
  // A negative label means the row has no name text; any other value indexes nameTexts directly
  // and must lie within it.
  if (row.label >= 0) show(nameTexts[static_cast<std::size_t>(row.label)], true);
  if (!pickUp) return;

  // Stays null for a row that needs nothing, such as "spak", and the item is used up below only
  // when this is set.
  Held* used = nullptr;
  // The first held item in the row's order wins, and empty slots are skipped. For "stortkugg" that
  // means kugg1 before kugg2, the same order cogwheelFitted tests, so the wheel shown in place is
  // also the one taken from the hand. Change one order and the other must follow.
  for (std::string_view model : row.needs)
    if (!model.empty() && !used && have(model)) used = &items[*heldItemIndex(model)];
  if (row.needsItem() && !used) {
    // The press is spent on the answer, so the hint and sound come once per press and not on each
    // frame he looks at the target.
    pickUp = false;
    answerMissing(row, hit);
    return;
  }
  // Leaves pickUp set, so the press is still there after this call. Only the case with the item in
  // hand gets here; without it the press was spent on the hint above.
  if (row.keepsPressWithItem) return;

  // Spent before the steps run, so a step that throws for a missing reference is not tried again
  // next frame by the same press.
  pickUp = false;
  applySteps(row.does, hit);
  // Runs after the steps, so an effect finds the target already retagged, switched or marked for
  // destruction. An effect that works on hit.object, as exitDoorPlank and cogwheelFitted do,
  // belongs on a row that does not set destroyed.
  if (row.effect) (this->*row.effect)(row, hit);
  if (row.usedUp && used) {
    // Using an item up hides its model and clears its have flag, and the drop button goes too
    // because the hand is now empty.
    show(used->model, false);
    used->have = false;
    show(dropObjectButton, false);
  }
  if (row.clearsLatches) {
    // Clears a waiting drop press as well as the pick-up press, so neither carries over to the
    // next pass once the item has gone into its place.
    pickUp = dropObject = false;
    show(mittenRing, false);
  }
}

// Gives the row's answer to a press without the needed item. Hint, sound and clip are each
// optional: "exitdoor" has a hint and a sound, "batteryholder" a hint and a clip of its lever
// refusing, and most rows the hint alone.
void PickUp::answerMissing(const HandRow& row, const engine::RaycastHit&) {
  if (!row.hint.empty()) showHint(row.hint);
  if (row.missing.sound) playOn(object(), this->*row.missing.sound);
  if (row.missing.clip.object) playClip(this->*row.missing.clip.object, row.missing.clip);
}

// Carries out the data part of a row in a fixed order, whatever order the row lists its steps in.
// What acts on the target comes before its destruction, and each step left at its default is
// passed over. References named by a row must be set in the scene, because they are followed
// without a test.
void PickUp::applySteps(const TargetSteps& s, const engine::RaycastHit& hit) {
  engine::Object& it = *hit.object;
  // The clip plays on the target itself, so the holder in the ClipOn stays null; playClip takes
  // its holder from the first argument.
  if (!s.clip.empty()) playClip(engine::Ref<engine::Object>(&it), {nullptr, s.clip});
  if (s.falls) setFree(it);
  // Every collider on the target goes off, triggers included. On the well this stops it from being
  // hit again while the crank's own button takes over.
  if (s.colliderOff)
    for (auto* c : it.getComponents<engine::Collider>()) c->setEnabled(false);
  if (s.fallsToo) setFree(*(this->*s.fallsToo));
  // A row may fill fewer slots than the list holds; an empty slot has no object and is skipped.
  // The same test guards the switches and the writes below.
  for (const ClipOn& c : s.clips)
    if (c.object) playClip(this->*c.object, c);
  for (const Switch& sw : s.switches)
    if (sw.object) show(this->*sw.object, sw.on);
  if (s.turnsGreen) {
    // Sets the colour on the material of this lamp's renderer: full green, with the glow at 0.6
    // green if it had any emission before.
    engine::Material& lamp = componentOn<engine::MeshRenderer>(this->*s.turnsGreen).material();
    lamp.color = {0, 1, 0, 1};
    // Our lamps glow: the glow turns with the colour.
    if (lamp.emission.r > 0 || lamp.emission.g > 0 || lamp.emission.b > 0) lamp.emission = {0, 0.6f, 0, 1};
  }
  for (const FlagWrite& w : s.writes) {
    if (!w.holder) continue;
    engine::Object& holder = *(this->*w.holder);
    // The row keeps a string_view; the write, add and call helpers are given a string made from
    // it.
    const std::string field(w.field);
    switch (w.kind) {
      case Kind::SetTrue:
        writeField(holder, w.type, field, true);
        break;
      // Adds 1 to a number instead of setting a flag, so several targets can feed one field: both
      // door cables and the padlock add to the exit door's counter, and each engine bolt adds to
      // topplocksskruvar.
      case Kind::AddOne:
        addToField(holder, w.type, field, 1.0f);
        break;
      case Kind::Call:
        // Here the field name is that of an operation, such as "openExitdoor" or "Screw1Bort",
        // which the holder's component must have registered in its field list.
        callOperation(holder, w.type, field);
        break;
    }
  }
  // Destroys an object other than the one looked at. The attic cable uses it: the target keeps its
  // place while KabelVind goes.
  if (s.removed) destroy(&*(this->*s.removed));
  // Played from this component's own object and not from the target, which may be destroyed two
  // steps further on.
  if (s.sound) playOn(object(), this->*s.sound);
  // An empty retag leaves the tag alone, so the target goes on answering to its row. The
  // "stortkugg" row relies on this to take its second wheel.
  if (!s.retag.empty()) it.setTag(std::string(s.retag));
  // Kept last because the steps above still use the target through this reference.
  if (s.destroyed) destroy(&it);
}

// Plays a clip once over whatever the source is already playing. An object without an audio source
// throws, naming the object.
void PickUp::playOn(engine::Object& o, const engine::SoundName& clip) {
  auto* source = o.getComponent<engine::AudioSource>();
  if (!source) throw engine::MissingReference("no audio source on " + o.name());
  source->playOneShot(clip);
}

// ---- the effects that break the rows' shape -------------------------------------------------

void PickUp::switchNotFound(const HandRow&, const engine::RaycastHit&) { showHint("NeedFindSwitchText"); }

// Runs on each pass through the row's everyPass: the ring is hidden again and a waiting press is
// dropped, so it cannot act on the next thing looked at.
void PickUp::prisonDoorLocked(const HandRow&, const engine::RaycastHit&) {
  show(mittenRing, false);
  pickUp = false;
}

// The row for "planka" has no steps of its own, so freeing, sound, flags and tag are all handled
// here. The two blows are told apart by planka1Bort on the game controller, which is shared by the
// planks and not kept per plank.
void PickUp::exitDoorPlank(const HandRow&, const engine::RaycastHit& hit) {
  engine::Object& plank = *hit.object;
  // The first blow, on either plank, only loosens it: it swings on its hinge and counts nothing.
  if (!readFlag(*gameController, "CheckExitDoor", "planka1Bort")) {
    setFree(plank);
    playOn(object(), taBortPlanka);
    writeField(*gameController, "CheckExitDoor", "planka1Bort", true);
    // The plank keeps its "planka" tag on this path, so the one left hanging can be struck again.
    return;
  }
  // Without its hinge the plank drops instead of swinging. A plank that has none is simply set
  // free.
  if (auto* hinge = plank.getComponent<engine::HingeJoint>()) destroy(hinge);
  // Needed even after a first blow, because this may be the other plank, whose body is still
  // kinematic.
  setFree(plank);
  playOn(object(), taBortPlanka);
  writeField(*gameController, "CheckExitDoor", "planka2Bort", true);
  addToField(*gameController, "CheckExitDoor", "counter", 1.0f);
  plank.setTag(std::string(kUntagged));
}

// The row's steps have already dropped and retagged the padlock; this changes the door it held,
// which is a separate object.
void PickUp::playhouseDoorUnlocked(const HandRow&, const engine::RaycastHit&) {
  // From now on an ordinary closed door.
  playhouseDoor->setTag("innerdoorClosed");
}

// Runs on each pass, so it shows the hand and ring itself. Once startNewDay reports all the pieces
// in place, the frame offers neither; until then a press brings up the hint about missing pieces.
void PickUp::pictureFrame(const HandRow&, const engine::RaycastHit&) {
  if (readFlag(*gameController, "startNewDay", "allaTavelbitarOnPlace")) {
    show(pickUpButton, false);
    show(mittenRing, false);
    return;
  }
  show(pickUpButton, true);
  show(mittenRing, true);
  if (!pickUp) return;
  pickUp = false;
  // Its clock is not restarted and no other hint is taken down.
  show(hintTexts[*hintTextIndex("missinTavelbitarText")], true);
  textTimerOnOff = true;
}

// The row has already swapped the whole camera for the broken one. With the player outside the
// cell, this also ends the camera's watching by hiding kameraSeeTrigger, and sets the bars back:
// their own colliders go on and the separate gallerColliders object goes off.
void PickUp::cameraBroken(const HandRow&, const engine::RaycastHit&) {
  // Broken from inside the cell, the bars stay as the capture left them.
  if (playerInPrison) return;
  show(kameraSeeTrigger, false);
  for (auto* c : galler->getComponents<engine::Collider>()) c->setEnabled(true);
  show(gallerColliders, false);
}

// Fits whichever wheel is held and opens the hatch when both are in. With kugg1 in hand, kugg1OK
// is set and nothing opens; a later press with kugg2 sets kugg2OK, and then "openToyLock" plays.
// The order can be reversed. It relies on running before the item is used up, since have must
// still find the wheel.
void PickUp::cogwheelFitted(const HandRow&, const engine::RaycastHit& hit) {
  if (have("kugg1")) {
    show(kugg1inPlace, true);
    kugg1OK = true;
  } else {
    show(kugg2inPlace, true);
    kugg2OK = true;
  }
  if (kugg1OK && kugg2OK) {
    playClip(playHouseLucka, {nullptr, "openToyLock"});
    // Only now does the target lose its tag; doing it after the first wheel would leave the second
    // with nowhere to go.
    hit.object->setTag(std::string(kUntagged));
  }
}

// Calls the spider to the food, unless it is inactive, as it is once the hatch has shut it in its
// nest. spiderFoodTrigger clears foodTime again when the spider reaches the plate.
void PickUp::meatOnThePlate(const HandRow&, const engine::RaycastHit&) {
  if (spider->activeInHierarchy()) writeField(*spider, "spiderControll", "foodTime", true);
}

// The two sounds come from the lock and the door themselves, so each needs an audio source of its
// own; the row's single sound step would play from this object instead.
void PickUp::atticLockSounds(const HandRow&, const engine::RaycastHit&) {
  playOn(*specialkeyLock, vind2Lockopen);
  playOn(*specialkeyDoor, vind2Dooropen);
}

// Sends her back to MorgaStartPos by switching her off, moving her and switching her on. She ends
// up active even if she was not before, so the hitByArrow test has to come first. The row has
// already started the wall and told startNewDay.
void PickUp::bookPlaced(const HandRow&, const engine::RaycastHit&) {
  // The wall moving calls her home, unless an arrow has put her to sleep.
  if (componentOn<EnemyAIMorga>(Morga).hitByArrow) return;
  Morga->setActive(false);
  Morga->transform().setPosition(MorgaStartPos->transform().position());
  Morga->setActive(true);
}

// Lists the fields that the target rows and their effects use. A row can only name a reference
// that is filled in the scene, so a new PickUp member used by a row needs its line here too.
// Shared ones such as gameController, Morga and pickUpButton are not in this list.
void PickUp::targetFields(engine::Fields& f) {
  LH_FIELD(f, doorRayHolder);
  LH_FIELD(f, prisonDoor);
  LH_FIELD(f, skruvPlatta);
  LH_FIELD(f, skruvPlattaOutside);
  LH_FIELD(f, giljotin);
  LH_FIELD(f, spider);
  LH_FIELD(f, brunnsvevsHolder);
  LH_FIELD(f, klippKabel);
  LH_FIELD(f, taBortPlanka);
  LH_FIELD(f, doorLocked);
  LH_FIELD(f, safeDoordoorLocked);
  LH_FIELD(f, safeDoorOpen);
  LH_FIELD(f, vapenDoorOpen);
  LH_FIELD(f, hitCam);
  LH_FIELD(f, placeBattery);
  LH_FIELD(f, placebrunnsvev);
  LH_FIELD(f, placeMelon);
  LH_FIELD(f, drarIspak);
  LH_FIELD(f, meatPlate);
  LH_FIELD(f, skruva);
  LH_FIELD(f, vind2Lockopen);
  LH_FIELD(f, vind2Dooropen);
  LH_FIELD(f, LampaDoor1);
  LH_FIELD(f, LampaDoor2);
  LH_FIELD(f, avklipptKabel);
  LH_FIELD(f, avklipptKabelCellar);
  LH_FIELD(f, avklipptKabelVind);
  LH_FIELD(f, KabelVind);
  LH_FIELD(f, fan);
  LH_FIELD(f, fanCollider);
  LH_FIELD(f, Bom);
  LH_FIELD(f, DdoorLock);
  LH_FIELD(f, playhouseDoor);
  LH_FIELD(f, batterySpak);
  LH_FIELD(f, batteryOnPlace);
  LH_FIELD(f, kamera);
  LH_FIELD(f, kameraBroken);
  LH_FIELD(f, kameraSeeTrigger);
  LH_FIELD(f, galler);
  LH_FIELD(f, gallerColliders);
  LH_FIELD(f, giljoCutArea);
  LH_FIELD(f, melonInPlace);
  LH_FIELD(f, kugg1inPlace);
  LH_FIELD(f, kugg2inPlace);
  LH_FIELD(f, playHouseLucka);
  LH_FIELD(f, brunnsvevInPlace);
  LH_FIELD(f, topplockInPlace);
  LH_FIELD(f, carbatteryInPlace);
  LH_FIELD(f, sparkPlugInPlace);
  LH_FIELD(f, sparkPlugCable);
  LH_FIELD(f, meatOnPlate);
  LH_FIELD(f, spiderTrigger);
  LH_FIELD(f, specialkeyLock);
  LH_FIELD(f, specialkeyDoor);
  LH_FIELD(f, specialkeyInPlace);
  LH_FIELD(f, secretWall);
  LH_FIELD(f, bookInPlace);
  LH_FIELD(f, extremeLockOn);
  LH_FIELD(f, extremeLockOff);
  LH_FIELD(f, MorgaStartPos);
  // These two are progress and not scene references: they remember which wheels are already fitted
  // between one press and the next.
  LH_FIELD(f, kugg1OK);
  LH_FIELD(f, kugg2OK);
}

}  // namespace game
