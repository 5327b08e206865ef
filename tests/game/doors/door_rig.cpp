#include "tests/game/doors/door_rig.h"

#include <algorithm>
#include <map>

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/fields.h"
#include "engine/core/registry.h"
#include "engine/core/scene.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "game/doors/door_family.h"
#include "game/doors/open_doors.h"
#include "game/interaction/pick_up.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "tests/support/wire.h"

namespace door_rig {

// The clip names must stay distinct, or a count could not tell which field was played. A field
// that is not in the map makes at() throw, so a new sound field needs an entry here first; null
// must not be passed.
std::string soundOf(const char* field) {
  // Real recipes (the headless backend starts only clips the library has), one per field.
  static const std::map<std::string, std::string> kSounds{{"doorOpen", "door_open"},
                                                          {"doorClose", "door_close"},
                                                          {"doorLockedLjud", "door_locked"},
                                                          {"doorUnLockedLjud", "door_unlocked"},
                                                          {"doorLjud", "creak_1"},
                                                          {"doorLjud2", "creak_2"},
                                                          {"LodaUt", "click"},
                                                          {"LodaIn", "switch"},
                                                          {"microDoor", "microwave"},
                                                          {"fingerFan", "hurt"},
                                                          {"giljotinLjud", "guillotine"},
                                                          {"secretDoorButton", "secret_door"},
                                                          {"garagePortSound", "garage_port"},
                                                          {"bakluckaLocked", "lock_click"},
                                                          {"brokenCarDoor", "car_crash"},
                                                          {"switchOnOff", "button_click"},
                                                          {"bastuBomNer", "door_thud"},
                                                          {"bokhyllaLjud", "painting_fall"}};
  return kSounds.at(field);
}

// Returns a fresh copy in starting order that covers the whole life of the world, so a test
// compares running totals. It needs the world to run on the headless backend.
std::vector<std::string> soundsStarted(testing_support::TestWorld& tw) {
  std::vector<std::string> out;
  for (const auto& s : engine::AudioSystem::of(tw.world()).nullBackend()->started()) out.push_back(s.label.clip);
  return out;
}

int count(const std::vector<std::string>& sounds, const std::string& clip) {
  return int(std::count(sounds.begin(), sounds.end(), clip));
}

// Does not look for a clip of the same name, so callers that might add one twice check has()
// first. The length sets how long the clip counts as playing.
void addClip(engine::Animation& animation, const std::string& name, float length) {
  engine::AnimationClip c;
  c.name = name;
  c.length = length;
  animation.clips().push_back(c);
}

// Leaves the leaf inactive: the test must activate it and run a frame before the door does
// anything. The row is kept by reference and has to outlive the rig.
DoorRig::DoorRig(const game::DoorMember& m, const std::string& tag) : member(m) {
  leaf = tw.create("Door");
  leaf->setActive(false);  // filled in before the member starts
  // An empty tag means the row's own closed tag; tests pass one to start from locked.
  leaf->setTag(tag.empty() ? m.closedTag : tag);
  solid = leaf->addComponent<engine::BoxCollider>();
  solid->size = {1.4f, 3, 0.08f};
  // The trigger volume shares the leaf's centre but is far deeper: it reaches 0.65 to each side
  // where the solid leaf reaches 0.04, so a body enters the volume before it touches the leaf.
  auto* volume = leaf->addComponent<engine::BoxCollider>();
  volume->isTrigger = true;
  volume->size = {1.6f, 3, 1.3f};
  clips = leaf->addComponent<engine::Animation>();
  clips->playAutomatically = false;
  // Rows may share clip names with each other or with the self-closing clip, so each is added only
  // if it is not there yet. The open and close clips must not be null.
  for (const char* clip : {m.openClip, m.closeClip, game::kSelfCloseClip})
    if (!clips->has(clip)) addClip(*clips, clip, 0.3f);
  // A short rattle, so a refused one is over before the door's rattle timer.
  if (m.lockedClip) addClip(*clips, m.lockedClip, 0.1f);
  // With play on awake off, the list of started sounds holds only what the door itself plays.
  leaf->addComponent<engine::AudioSource>()->playOnAwake = false;
  obstacle = leaf->addComponent<engine::NavMeshObstacle>();
  // Made by type name through the registry, so each row's typeName must be registered. The cast is
  // unchecked and relies on that type deriving from OpenCloseDoor. It is attached last, when the
  // components it works with are already on the leaf.
  door = static_cast<game::OpenCloseDoor*>(leaf->attach(engine::componentRegistry().create(m.typeName)));

  engine::NoReferences none;
  // Sets each sound under the field name the row gives and skips the null ones. A close that
  // shares the open field just writes the same value twice.
  for (const char* field : {m.sounds.open, m.sounds.close, m.sounds.locked, m.sounds.unlock})
    if (field) engine::setField(*door, field, soundOf(field), none);
  // Both links lead back to the leaf, which carries the obstacle. They are made only for rows that
  // use them, so for any other row the obstacle keeps its state.
  std::vector<testing_support::Link> links;
  if (m.carvesWhileOpen) links.push_back({"Innerdoor", "Door"});
  if (m.practiceObstacleOff) links.push_back({"obs", "Door"});
  testing_support::wire(*door, links);
}

// Only starts the clip and makes no call on the door, so run a frame before checking how the door
// reacted.
void DoorRig::play(const char* clip) { clips->play(clip); }

// Everything the control can reach has to exist before the wiring near the end, and the control's
// own object is activated only after that.
ControlRig::ControlRig() {
  auto make = [&](const std::string& name, bool active = true) {
    engine::Object* o = tw.create(name);
    o->setActive(active);
    return o;
  };
  engine::Object* ray = make("DoorRay", false);
  ray->addComponent<engine::AudioSource>()->playOnAwake = false;
  control = ray->addComponent<game::openDoors>();
  button = make("OpenDoorButton", false);

  morga = make("MorgaParent")->addComponent<game::EnemyAIMorga>();
  morga->setEnabled(false);
  hand = make("HandHolder")->addComponent<game::PickUp>();
  hand->setEnabled(false);
  auto* camera = make("Main Camera")->addComponent<engine::Animation>();
  addClip(*camera, "playerHurt", 0.5f);

  // These begin inactive, so a test can see when one is switched on.
  for (const char* hidden :
       {"MicroSparks", "needCarkeyText", "garageportLockedText", "SecretDoorTrigger", "NoiceObjectBastu"})
    make(hidden, false);
  for (const char* plain : {"BloodScreen", "CarFrontSensor"}) make(plain);
  crawl = make("PlayerHukarSigButton")->addComponent<playerCrawl>();
  struct Animated {
    const char* name;
    std::vector<const char*> clips;
  };
  // Each object gets its Animation and its clips of 0.5 s; the ones with two clips can be moved
  // two ways. Automatic play is off, so a playing clip was started on purpose.
  for (const Animated& a : std::vector<Animated>{{"GaragePort", {"garageportOpen"}},
                                                 {"GiljotinKlinga", {"giljotinOn"}},
                                                 {"SecretDoorLeaf", {"SecretDoorOpenLittle", "SecretDoorOpen"}},
                                                 {"BastuSpak", {"BastuSpakOn", "BastuSpakOff"}},
                                                 {"BastuBom", {"BastuBomNer", "BastuBomUpp"}},
                                                 {"Tavelspak", {"Tavelspak"}},
                                                 {"Bokhylla", {"BookShelfMove"}}}) {
    auto* anim = make(a.name)->addComponent<engine::Animation>();
    anim->playAutomatically = false;
    for (const char* clip : a.clips) addClip(*anim, clip, 0.5f);
  }
  // These tags give the starting states. The lookups go by name, so they must come after the loop
  // that makes the objects.
  object("BastuSpak")->setTag("bastuspakOff");
  object("BastuBom")->setTag("bastubomUppe");
  object("Bokhylla")->addComponent<engine::AudioSource>()->playOnAwake = false;
  auto* steam = make("BastuSteam")->addComponent<engine::ParticleSystem>();
  // Off at first, so that steam appearing is a visible change.
  steam->emissionEnabled = false;
  make("SaunaDoor")->setTag("innerdoorClosed");
  make("BastuDoorCarv")->addComponent<engine::NavMeshObstacle>();

  // The left name is a field of the control, the right one the object it is linked to; they often
  // differ, as with "morga" and "MorgaParent". Renaming an object above means changing its
  // right-hand name here.
  testing_support::wire(*control, {{"doorRay", "DoorRay"},
                                   {"openDoorButton", "OpenDoorButton"},
                                   {"morga", "MorgaParent"},
                                   {"footstepScriptHolder", "Main Camera"},
                                   {"microSparks", "MicroSparks"},
                                   {"bloodScreenHolder", "BloodScreen"},
                                   {"garageportAnimHolder", "GaragePort"},
                                   {"carSensorFront", "CarFrontSensor"},
                                   {"objectsHolder", "HandHolder"},
                                   {"needCarkeyText", "needCarkeyText"},
                                   {"garageportLockedText", "garageportLockedText"},
                                   {"checkPcrouch", "PlayerHukarSigButton"},
                                   {"giljotin", "GiljotinKlinga"},
                                   {"secretDoor", "SecretDoorLeaf"},
                                   {"secretDoorTrigger", "SecretDoorTrigger"},
                                   {"bastuSpak", "BastuSpak"},
                                   {"bastuSteam", "BastuSteam"},
                                   {"bastuBom", "BastuBom"},
                                   {"bastuDoor", "SaunaDoor"},
                                   {"bastuDoorCarv", "BastuDoorCarv"},
                                   {"noiceObjectBastu", "NoiceObjectBastu"},
                                   {"tavelspak", "Tavelspak"},
                                   {"bokhylla", "Bokhylla"}});
  engine::NoReferences none;
  // Each name is both the field to set and the key for soundOf, so it must also be in that map.
  for (const char* sound :
       {"doorLockedLjud", "microDoor", "fingerFan", "giljotinLjud", "secretDoorButton", "garagePortSound",
        "bakluckaLocked", "brokenCarDoor", "switchOnOff", "bastuBomNer", "bokhyllaLjud"})
    engine::setField(*control, sound, soundOf(sound), none);
  // Comes last, so the control starts with its links and sounds already in place.
  ray->setActive(true);
}

engine::Object* ControlRig::ahead(const std::string& name, const std::string& tag,
                                  const std::vector<std::string>& clipNames, float distance) {
  engine::Object* o = tw.create(name);
  o->setTag(tag);
  o->transform().setPosition({0, 0, distance + 0.1f});
  o->addComponent<engine::BoxCollider>()->size = {0.8f, 0.8f, 0.2f};
  // With no clip names the object gets no Animation at all, not an empty one.
  if (!clipNames.empty()) {
    auto* anim = o->addComponent<engine::Animation>();
    anim->playAutomatically = false;
    for (const std::string& clip : clipNames) addClip(*anim, clip, 0.5f);
  }
  return o;
}

engine::Object* ControlRig::object(const std::string& path) { return tw.scene().findPath(path); }

// Sets the two flags and runs no frame, so the test has to advance the world before it looks for a
// result.
void ControlRig::press() {
  control->openTheDoor = true;
  control->playSound = false;
}

}  // namespace door_rig
