/*
 * Extends the look rig with the objects that looking at a target can change. Plain parts get a
 * common set of components, while most components written to by type name are replaced by
 * recorders that keep the flags, counts and calls they receive; the screw plates, the well and the
 * pursuer use the real components. The constructor builds these, wires them into PickUp and gives
 * each sound field its own recipe. A test then holds an item, lays a target, presses, and reads
 * the outcome through flag, recorder, part and played.
 */
#include "tests/game/interaction/target_rig.h"

#include <algorithm>
#include <stdexcept>

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/interaction/hold_targets.h"
#include "game/interaction/pick_up.h"
#include "game/interaction/screw_plates.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "tests/support/wire.h"

namespace target_rig {

namespace {

// Recorders under the type names the rows write.
template <const char* Name>
using Named = testing_support::RecorderNamed<Name>;
// The names are arrays at namespace scope because a template can't take a string literal as an
// argument. Each array gives a recorder type of its own, and its text must match the type name
// that the rows write to.
constexpr char kCheckExitDoor[] = "CheckExitDoor";
constexpr char kCheckTheCar[] = "checkTheCar";
constexpr char kStartNewDay[] = "startNewDay";
constexpr char kOpenDoors[] = "openDoors";
constexpr char kPrisonDoor[] = "prisonDoorOpenClose";
constexpr char kGiljotin[] = "giljotinTrigger";
constexpr char kSpider[] = "spiderControll";

// Every clip a target row plays, on the looked-at object or on another.
const char* const kClips[] = {"FanSpinn",        "DlockAnim",    "BattSpakOK",    "BattSpakNotOK",
                              "BatteryLockOpen", "safeDoorOpen", "VapenDoorOpen", "Screw1Open",
                              "Screw2Open",      "ELscrew",      "openToyLock",   "vind2LockOpen",
                              "vind2DoorOpen",   "fakeWallMove", "Spak",          "sprintAnim"};

// PickUp's target objects that are no holder of a component written by name.
const char* const kParts[] = {"LampaDoor1",
                              "LampaDoor2",
                              "avklipptKabel",
                              "avklipptKabelCellar",
                              "avklipptKabelVind",
                              "KabelVind",
                              "fan",
                              "fanCollider",
                              "Bom",
                              "DdoorLock",
                              "playhouseDoor",
                              "batterySpak",
                              "batteryOnPlace",
                              "kamera",
                              "kameraBroken",
                              "kameraSeeTrigger",
                              "galler",
                              "gallerColliders",
                              "giljoCutArea",
                              "melonInPlace",
                              "kugg1inPlace",
                              "kugg2inPlace",
                              "playHouseLucka",
                              "brunnsvevInPlace",
                              "topplockInPlace",
                              "carbatteryInPlace",
                              "sparkPlugInPlace",
                              "sparkPlugCable",
                              "meatOnPlate",
                              "spiderTrigger",
                              "specialkeyLock",
                              "specialkeyDoor",
                              "specialkeyInPlace",
                              "secretWall",
                              "bookInPlace",
                              "extremeLockOn",
                              "extremeLockOff",
                              "MorgaStartPos"};

// PickUp's target sounds, each on a recipe no other one uses here.
const std::map<std::string, std::string> kSounds = {{"klippKabel", "lock_click"},
                                                    {"taBortPlanka", "plank_off"},
                                                    {"doorLocked", "door_locked"},
                                                    {"safeDoordoorLocked", "car_locked"},
                                                    {"safeDoorOpen", "cabinet_open"},
                                                    {"vapenDoorOpen", "cabinet_door"},
                                                    {"hitCam", "furniture_crash"},
                                                    {"placeBattery", "part_fitted"},
                                                    {"placebrunnsvev", "bolt_slide"},
                                                    {"placeMelon", "drop_item"},
                                                    {"drarIspak", "switch"},
                                                    {"meatPlate", "drop_metal"},
                                                    {"skruva", "screw"},
                                                    {"vind2Lockopen", "padlock_off"},
                                                    {"vind2Dooropen", "door_open"}};

// Gives an object all the clips by name, so a row can play any of them on it. Automatic play is
// off: a clip that runs was started by the code under test. The half second gives each one a
// length without slowing a test.
void addClips(engine::Object& o) {
  auto* anim = o.addComponent<engine::Animation>();
  anim->playAutomatically = false;
  for (const char* name : kClips) {
    engine::AnimationClip c;
    c.name = name;
    c.length = 0.5f;
    anim->clips().push_back(c);
  }
}

// The look rig's world is the one the rig builds; every part gets what any row may ask of it.
void furnish(engine::Object& o) {
  addClips(o);
  o.addComponent<engine::AudioSource>();
  o.addComponent<engine::MeshRenderer>();
  // Kinematic bodies aren't moved by gravity, so a part stays put until a row changes its body,
  // and that change can be seen.
  o.addComponent<engine::Rigidbody>()->isKinematic = true;
}
}  // namespace

// PickUp has already started and run a frame in the base constructor, so these references reach a
// live component. They must all be in place before a test looks at a target.
TargetRig::TargetRig() {
  std::vector<testing_support::Link> links;
  for (const char* name : kParts) {
    // Each part is named after the PickUp field it fills, which is what lets part() find it by
    // field name.
    engine::Object* o = tw.create(name);
    furnish(*o);
    links.push_back({name, name});
  }
  // The bars' collider starts off: breaking the camera from outside the cell switches it on.
  part("galler")->addComponent<engine::BoxCollider>()->setEnabled(false);

  // Declares on a recorder the flags, counts and calls that rows may use, all at false or zero,
  // and files it under its type name. There is room for one recorder per type: a second of the
  // same type would replace the first in the map.
  auto recorderOn = [&](engine::Object*, Recorder* r, std::initializer_list<const char*> flags,
                        std::initializer_list<const char*> counts = {}, std::initializer_list<const char*> calls = {}) {
    for (const char* f : flags) r->flags[f] = false;
    for (const char* c : counts) r->counts[c] = 0;
    for (const char* c : calls) r->calls[c] = 0;
    recorders_[r->typeName()] = r;
  };
  // Three recorders sit on this one object, because PickUp reaches them all through its single
  // gameController reference and tells them apart by type.
  engine::Object* controller = tw.create("GameController");
  recorderOn(controller, controller->addComponent<Named<kCheckExitDoor>>(),
             {"lampa1ok", "lampa2ok", "planka1Bort", "planka2Bort", "hangLockBort", "DpadlockBort", "batteryLockOk",
              "extremeLockOk"},
             {"counter"}, {"openExitdoor"});
  recorderOn(controller, controller->addComponent<Named<kCheckTheCar>>(),
             {"batteryOK", "topplockOK", "sparkplugOK", "fuelOK", "playerHaveCarKey"}, {"topplocksskruvar"});
  recorderOn(controller, controller->addComponent<Named<kStartNewDay>>(),
             {"vesslinMomAppeard", "vesslinAppeard", "allaTavelbitarOnPlace", "tavelbit1", "tavelbit2", "tavelbit3",
              "tavelbit4"});
  links.push_back({"gameController", "GameController"});
  // From here on field and object names can differ, as with doorRayHolder and DoorRay, so the link
  // pairs them explicitly.
  engine::Object* doorRay = tw.create("DoorRay");
  recorderOn(doorRay, doorRay->addComponent<Named<kOpenDoors>>(), {"garageportLock"});
  links.push_back({"doorRayHolder", "DoorRay"});
  engine::Object* prison = tw.create("PrisonDoor");
  recorderOn(prison, prison->addComponent<Named<kPrisonDoor>>(), {"sprint1Bort", "sprint2Bort"});
  links.push_back({"prisonDoor", "PrisonDoor"});
  engine::Object* giljotin = tw.create("GiljotinTrigger");
  recorderOn(giljotin, giljotin->addComponent<Named<kGiljotin>>(), {"meloninPlace"});
  links.push_back({"giljotin", "GiljotinTrigger"});
  engine::Object* spider = tw.create("Spider");
  recorderOn(spider, spider->addComponent<Named<kSpider>>(), {"foodTime"});
  links.push_back({"spider", "Spider"});

  // The screw plates and the well are this subsystem's own.
  engine::Object* inside = tw.create("ScrewPlate");
  // The plates' bodies are kinematic like the other parts', so a plate doesn't drop before its
  // screws are dealt with.
  inside->addComponent<engine::Rigidbody>()->isKinematic = true;
  inside->addComponent<game::skruvplatta>();
  engine::Object* outside = tw.create("ScrewPlateOutside");
  outside->addComponent<engine::Rigidbody>()->isKinematic = true;
  outside->addComponent<game::skruvplattaOutside>();
  links.push_back({"skruvPlatta", "ScrewPlate"});
  links.push_back({"skruvPlattaOutside", "ScrewPlateOutside"});
  engine::Object* well = tw.create("BrunnsVevScriptHolder");
  // The flag starts at true, so a row that clears it leaves a visible change.
  well->addComponent<game::playerVevar>()->noMoreVev = true;  // only its flag is read here
  links.push_back({"brunnsvevsHolder", "BrunnsVevScriptHolder"});

  // Her flags only: her component is off, so her decision step does not run while the book
  // switches her object off and on again.
  engine::Object* pursuer = tw.create("MorgaParent");
  // The object is inactive while the component is added, which leaves time to disable it before it
  // could start. Activating the object again then wakes only the object.
  pursuer->setActive(false);
  pursuer->addComponent<game::EnemyAIMorga>()->setEnabled(false);
  pursuer->setActive(true);
  links.push_back({"Morga", "MorgaParent"});
  // Wiring comes after all objects exist, since each link is resolved by looking its target up by
  // name.
  testing_support::wire(*pick, links);

  // Each sound field plays a recipe of its own, so a test can tell them apart.
  for (const auto& [field, recipe] : kSounds) {
    // The recipes are plain text with no objects to look up, so the field setter gets a resolver
    // that knows no references.
    engine::NoReferences none;
    engine::setField(*pick, field, recipe, none);
  }
  tw.frames(1);
}

// Looks up by object name, so it suits the parts whose object shares the field's name. A wrong
// name throws at once with the name in the message, instead of handing a null pointer to the test.
engine::Object* TargetRig::part(const std::string& field) {
  engine::Object* o = tw.scene().findPath(field);
  if (!o) throw std::runtime_error("no rig part " + field);
  return o;
}

// An unknown type throws from at() instead of adding an empty entry.
Recorder& TargetRig::recorder(const std::string& type) { return *recorders_.at(type); }

std::vector<Recorder*> TargetRig::recorders() {
  std::vector<Recorder*> out;
  for (auto& [type, r] : recorders_) out.push_back(r);
  return out;
}

// Reads a flag written as type and field joined by a dot: "checkTheCar.fuelOK" splits into
// checkTheCar and fuelOK. Recorders are asked first, since they stand in for their types; the
// remaining types are real components whose field is read by name. Callers can thus check both
// kinds in the same way.
bool TargetRig::flag(const std::string& typeDotField) {
  const auto dot = typeDotField.find('.');
  const std::string type = typeDotField.substr(0, dot), field = typeDotField.substr(dot + 1);
  if (auto r = recorders_.find(type); r != recorders_.end()) return r->second->done(field);
  engine::Component* c = nullptr;
  if (type == "PickUp") c = pick;
  // The real components are reached through PickUp's own references, so the flag is read on the
  // very object that a row writes to.
  if (type == "skruvplatta") c = pick->skruvPlatta->getComponent("skruvplatta");
  if (type == "skruvplattaOutside") c = pick->skruvPlattaOutside->getComponent("skruvplattaOutside");
  if (type == "playerVevar") c = pick->brunnsvevsHolder->getComponent("playerVevar");
  // A type that is neither recorded nor listed above throws, so a misspelt name can't pass for a
  // flag that is false.
  if (!c) throw std::runtime_error("no flag holder " + type);
  // The field must be a bool, as the value is read out as one.
  return engine::getField(*c, field).get<bool>();
}

// Puts an item in the hand without a pickup: the flag, the model and the drop button are set as
// they would stand while holding it. Other items aren't put away, so calling it twice leaves both
// marked as held.
void TargetRig::hold(const char* model) {
  pick->have(model) = true;
  this->model(model)->setActive(true);
  dropButton->setActive(true);
}

// Takes the name of a sound field, not of a clip: "skruva" is looked up as "screw" and that clip
// is searched for. A field that isn't in the map throws. The search covers the whole life of the
// world, so a sound played earlier in a test still counts.
bool TargetRig::played(const std::string& soundField) {
  const auto sounds = clipsStarted();
  return std::find(sounds.begin(), sounds.end(), kSounds.at(soundField)) != sounds.end();
}

// Lays the looked-at object 2 units ahead, well within reach. It gets the same components as the
// parts, because a row may play a clip on it or change its body or renderer.
engine::Object* TargetRig::target(const std::string& tag) {
  engine::Object* o = ahead("Target", tag, 2.0f);
  furnish(*o);
  return o;
}

// Raises the latch directly, without a button, and runs enough frames for a pass to see it. The
// target has to be laid first: with nothing ahead, the pass would forget the press.
void TargetRig::press() {
  pick->pickUp = true;
  passes(1);
}

}  // namespace target_rig
