#include "tests/game/state/day_rig.h"

#include <stdexcept>

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/doors/open_doors.h"
#include "game/interaction/pick_up.h"
#include "game/player/camera_follow_example.h"
#include "game/player/footsteps.h"
#include "game/player/fps_controller_new.h"
#include "game/player/sensitivity.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "game/pursuer/enemy_eye.h"
#include "game/pursuer/furniture_controlls.h"
#include "game/pursuer/music_faders.h"
#include "game/pursuer/sound_effects.h"
#include "game/state/background_sound.h"
#include "game/state/end_day.h"
#include "game/state/fetch_ads.h"
#include "game/state/morga_gone_text.h"
#include "game/state/morga_restart.h"
#include "game/state/player_caught.h"
#include "game/state/player_caught_under_bed.h"
#include "game/state/player_dead.h"
#include "game/state/reset_day.h"
#include "game/state/sound_effects_player_in_bed.h"
#include "game/state/start_new_day.h"
#include "tests/support/wire.h"

namespace day_test {

using engine::Object;
using testing_support::Link;
using testing_support::wire;

namespace {
// Only the name and length are filled in. That is enough for a component to find the clip by name
// and for its playing time to pass, while no curves are added that would move anything.
engine::AnimationClip still(const std::string& name, float length) {
  engine::AnimationClip c;
  c.name = name;
  c.length = length;
  return c;
}

}  // namespace

// The returned object is a temporary over the world's own settings store, so a value written
// through one call is read by the components and by later calls.
game::GameSettings settings(testing_support::TestWorld& tw) { return game::GameSettings(tw.settings()); }

// Goes through the null backend's list of started sounds and adds 1 for each label with this clip
// name. The result is a total for the list, not the number playing now, and it is 0 for a clip
// that was never started.
int timesStarted(testing_support::TestWorld& tw, const std::string& clip) {
  int n = 0;
  for (auto& s : engine::AudioSystem::of(tw.world()).nullBackend()->started()) n += s.label.clip == clip;
  return n;
}

// The order matters. buildScreen() links the under-bed views to the SensitivityHolder from
// buildPlayer(), and buildController() links to objects from all the earlier builders, so it has
// to stay last.
DayRig::DayRig(testing_support::TestWorld& world) : tw(world) {
  buildPlayer();
  buildPursuer();
  buildScreen();
  buildSounds();
  buildCutscenes();
  buildController();
}

// Names are unique across the whole rig, even under different parents, because the lookup map is
// flat. The check comes before the object is created, so a refused name leaves no stray object in
// the scene. The object is already on or off when the caller adds components to it.
Object* DayRig::make(const std::string& name, Object* parent, bool active) {
  if (objects_.count(name)) throw std::logic_error("rig object made twice: " + name);
  Object* o = tw.create(name, parent);
  o->setActive(active);
  objects_[name] = o;
  return o;
}

// Alpha and active are separate starting states: an image can be switched on yet fully
// transparent, like the day titles, or opaque on an object that is off, like RemoveBar.
engine::Image* DayRig::makeImage(const std::string& name, Object* parent, float alpha, bool active) {
  auto* image = make(name, parent, active)->addComponent<engine::Image>();
  image->setColor({0.2f, 0.4f, 0.6f, alpha});
  return image;
}

// Looks in the rig's own map and not in the scene, so it also finds objects that are switched off
// or lie under a parent that is. Takes the bare name, never a path, and throws instead of
// returning null, so a mistyped name stops the test at once.
Object* DayRig::operator[](const std::string& name) const {
  auto it = objects_.find(name);
  if (it == objects_.end()) throw std::logic_error("no rig object " + name);
  return it->second;
}

engine::Image* DayRig::image(const std::string& name) const { return (*this)[name]->getComponent<engine::Image>(); }

engine::Animation* DayRig::clips(const std::string& name) const {
  return (*this)[name]->getComponent<engine::Animation>();
}

// The player starts switched off and the bed object switched on, as before a morning. His head and
// camera are on themselves but stay inactive in the hierarchy until he is switched on.
void DayRig::buildPlayer() {
  Object* player = make("Player", nullptr, false);
  caught = player->addComponent<game::playerCaught>();
  // Its movement stays off: only the speeds and the walking style are looked at here.
  movement = player->addComponent<game::FPSControllerNEW>();
  movement->setEnabled(false);
  Object* head = make("CameraShakeAnim", player);
  Object* camera = make("Main Camera", head);
  camera->addComponent<engine::Camera>();
  camera->addComponent<engine::Animation>()->clips() = {still("PlayerDie", 1.5f), still("HeadBobAnimation", 0.7f)};
  // Keeps the camera's source from starting by itself when the player is switched on.
  camera->addComponent<engine::AudioSource>()->playOnAwake = false;
  footsteps = camera->addComponent<game::Footsteps>();
  // In each link the first string is the component's field name and the second the path of the
  // target from the scene root.
  wire(*footsteps, {{"headBob", "Player/CameraShakeAnim/Main Camera"}});
  look = camera->addComponent<game::CameraFollowExample>();
  // Must exist before the look below is wired; the looks under the beds use the same holder.
  make("SensitivityHolder")->addComponent<game::saveSensitivityData>();
  wire(*look, {{"playerActive", "Player"},
               {"player", "Player"},
               {"playerHead", "Player/CameraShakeAnim"},
               {"senseHolder", "SensitivityHolder"}});
  Object* bed = make("PlayerInBed");
  bed->addComponent<engine::Animation>()->clips() = {still("PlayerInBed", 6), still("PlayerInBed2", 5),
                                                     still("PlayerInBed3", 4)};
}

// Her root carries the tag, the logic and the agent. The animation sits on a child, with the body
// and eye colour below it, while the eye, eye lock and blind sensor hang directly on the root. The
// link paths in buildController() repeat this nesting, so moving a part means changing them too.
void DayRig::buildPursuer() {
  Object* root = make("MorgaParent");
  root->setTag("morga");
  morga = root->addComponent<game::EnemyAIMorga>();
  morga->setEnabled(false);  // the first morning switches her logic on
  root->addComponent<engine::NavMeshAgent>();
  Object* anim = make("MorgaAnim", root);
  // The return after a knock-out writes a speed to this clip, and the tests read it back from
  // here.
  anim->addComponent<engine::Animation>()->clips() = {still("Walk", 1)};
  wire(*morga, {{"animationHolder", "MorgaParent/MorgaAnim"}});
  Object* eyeObject = make("MorgaEye", root);
  eyeObject->addComponent<engine::Camera>();
  eye = eyeObject->addComponent<game::EnemyEye>();
  // A starting value only: the morning writes its own range over it.
  eye->seeRange = 9;
  // Her sight recomputes the range every frame; kept off so the range the morning writes stays
  // readable here (sight has its own tests).
  eye->setEnabled(false);
  eyeColor = make("MorgaEyeColor", anim)->addComponent<engine::MeshRenderer>();
  eyeColor->material().color = {1, 0, 0, 1};
  make("MorgaBody", anim);
  make("MorgaEyeLock", root, false);
  make("MorgaBlindSensor", root);
  // Plain markers: only their transforms are used, as places to put the player, her and the teddy.
  for (const char* pose : {"PlayerStartPos", "MorgaStartPos", "MorgaStartPos1", "MorgaStartPos2", "MorgaStartPos3",
                           "MorgaStartPos4", "TeddyPos"})
    make(pose);
  (*this)["PlayerStartPos"]->transform().setPositionAndRotation({5, 3.6f, 3}, engine::quatFromEuler({0, 90, 0}));
  (*this)["MorgaStartPos"]->transform().setPosition({15, 0, 14});
  // The poses lie 10 units apart, at x 10, 20, 30 and 40. A distance check with a tiny tolerance
  // therefore matches one pose and no other.
  for (int i = 1; i <= 4; ++i)
    (*this)["MorgaStartPos" + std::to_string(i)]->transform().setPosition({10.0f * float(i), 0, -3});
  (*this)["TeddyPos"]->transform().setPositionAndRotation({8, 4.3f, 2}, engine::quatFromEuler({0, 45, 0}));
}

void DayRig::buildScreen() {
  makeImage("BlackScreen", nullptr, 1);
  // Each title is three levels deep: Day1Text holds the image Day1, which holds Day1Words with the
  // actual text. Despite its name, the outer object has no text component. Image and words both
  // start at alpha 0, so the holder can be on with nothing to see.
  for (const char* title : {"Day1", "Day2", "Day3", "Day4", "Day5", "Day6", "Day5LastDay"}) {
    Object* holder = make(std::string(title) + "Text");
    makeImage(title, holder, 0);
    auto* words = make(std::string(title) + "Words", (*this)[title])->addComponent<engine::Text>();
    words->text = title;
    words->color = {0.9f, 0.1f, 0.1f, 0};
  }
  // The parent is off while both images in it are opaque, so showing the joystick takes the
  // parent's switch, and its transparency is a separate matter of the two images.
  Object* joystick = make("JoystickParent", nullptr, false);
  makeImage("Joystick", joystick, 1);
  makeImage("JoystickRing", joystick, 1);
  // These carry no components: the day code only switches them, and the tests read back
  // activeSelf().
  for (const char* off : {"CrouchButtonParent",
                          "OptionButton",
                          "AllBedButtons",
                          "MittPrick",
                          "Swipe",
                          "BrunnsvevButton",
                          "BedButton1",
                          "BedButton2",
                          "BedButton3",
                          "CoffinButton1",
                          "CoffinButton2",
                          "InsideCarButton",
                          "TrapButton",
                          "TrapBar",
                          "SprayButton",
                          "RemoteButton",
                          "HaveToLeaveText",
                          "BloodScreen",
                          "BloodOnBed",
                          "BloodHanging",
                          "Rats",
                          "MorgaMessage",
                          "GameOverText",
                          "KnarrandeGolvExtreme",
                          "Tavla",
                          "TavelBitPlace1",
                          "TavelBitPlace2",
                          "TavelBitPlace3"})
    make(off, nullptr, false);
  // The view under each bed, switched on by its hide button; the look on it lets him turn his head.
  for (int bed = 1; bed <= 3; ++bed) {
    const std::string n = std::to_string(bed);
    // The inner call makes the holder first, switched off, and the view goes inside it. The view
    // itself is on, so switching the holder is enough to show or hide it.
    Object* view = make("BedCam" + n, make("UnderBed" + n, nullptr, false));
    view->addComponent<engine::Camera>();
    auto* look = view->addComponent<game::CameraFollowExample>();
    // Unlike the look on the player's camera, this one names the view itself as both the player
    // and the head, so turning it leaves his real body and head alone.
    wire(*look, {{"playerActive", "Player"},
                 {"player", "UnderBed" + n + "/BedCam" + n},
                 {"playerHead", "UnderBed" + n + "/BedCam" + n},
                 {"senseHolder", "SensitivityHolder"}});
  }
  // The counterpart of the list above: these start switched on.
  for (const char* on : {"DropButton", "DropButtonHolder", "ShootButtonHolder", "RemoteAndSprayButtonParent",
                         "KnarrandeGolv", "Spider", "CameraSeeTrigger", "PrisonDoorTrigger", "PrisonGallerColliders"})
    make(on);
  // The day end and the capture write the look loop's latches by name; switched off, it only keeps them.
  pickUp = make("PickUpHolder")->addComponent<game::PickUp>();
  pickUp->setEnabled(false);
  doorControl = make("DoorHolder")->addComponent<game::openDoors>();
  doorControl->setEnabled(false);
  // The object starts off and its bar part filled, neither empty nor full.
  makeImage("RemoveBar", nullptr, 1, false)->setFillAmount(0.7f);
  makeImage("GameOverTexture", nullptr, 1);
  auto* extra = make("PlayerGetExtraDay")->addComponent<game::MorgaGoneText>();
  // Here the object stays on and only the image component is off, so a check of activeSelf() would
  // not tell whether the picture shows.
  makeImage("ExtraDayImage", nullptr, 1)->setEnabled(false);
  wire(*extra, {{"text", "ExtraDayImage"}});
  // Empty holders for now; buildController() fills them, because the number of items comes from
  // the morning component's layout sizes.
  for (int layout = 1; layout <= 5; ++layout) make("Layout" + std::to_string(layout));
  // The doors carry their state as a tag: the two room doors start as open inner doors, the prison
  // door as locked.
  for (const char* door : {"doorRoom1", "doorRoom2"}) make(door)->setTag("innerdoorOpen");
  make("prisonDoor")->setTag("prisondoorlocked");
  // The object is on but its collider is off, so the two have to be checked separately.
  make("PrisonGaller")->addComponent<engine::BoxCollider>()->setEnabled(false);
}

void DayRig::buildSounds() {
  // Sets the volume on the source but returns the fader, since the tests look at its fadeUp and
  // fadeDown flags. The source is still reached through the object's name.
  auto fader = [&](const char* name, float volume) {
    Object* o = make(name);
    auto* source = o->addComponent<engine::AudioSource>();
    source->setVolume(volume);
    return o->addComponent<game::backgroundSound>();
  };
  // Starts below the 0.5 at which a fade up ends, so there is room to fade either way. At 0.3 per
  // second the way up takes (0.5 - 0.2) / 0.3 = 1 second.
  ambience = fader("SoundHolder2", 0.2f);
  // The braces are evaluated from left to right, so the objects are made in this order and the
  // index follows the number in the name. The volumes sit at the two ends of a fade: 0.5 and 0.
  sounds = {fader("Sound1", 0.5f), fader("Sound2", 0), fader("Sound3", 0.5f)};
  Object* title = make("SoundEffectsPlayerInBed");
  // With this off, the title sound starts only when a component asks for it.
  title->addComponent<engine::AudioSource>()->playOnAwake = false;
  title->addComponent<game::SoundEffectsPlayerInBed>()->startText.name = "title_sting";
  for (const char* off : {"Music", "MusicNightmare", "KliverUrBedLjud", "SpraySound", "BastuSteam"})
    make(off, nullptr, false);
  auto* playerSounds = make("PlayerSounds")->addComponent<game::soundEffects>();
  // The tests count starts by these names, so each must differ from the other clip names in the
  // rig.
  playerSounds->PCaught.name = "hurt";
  playerSounds->PCaughtNightmare.name = "morga_laugh";
  // Both musics play as during a hunt, so that a capture's fade-out takes a while.
  engine::Object* teddy = make("TeddyMusic");
  engine::Object* hunt = make("MorgaHuntMusic");
  // Both musics get the same source settings. Looping keeps them going however long a test runs,
  // and playOnAwake is off so that they don't start by themselves.
  for (engine::Object* music : {teddy, hunt}) {
    auto* source = music->addComponent<engine::AudioSource>();
    source->clip.name = "music_hunt";
    source->playOnAwake = false;
    source->loop = true;
    source->setVolume(0.7f);
  }
  // The two faders are different types with the same flags, so each has to be added by its own
  // type and can't join the loop above.
  teddy->addComponent<game::fadeUpDownTeddyMusic>()->startFade = true;
  hunt->addComponent<game::fadeUpDownMorgaHunt>()->startFade = true;
}

// What the game-over cutscenes switch and play: stand-ins with the clips they name.
void DayRig::buildCutscenes() {
  // Makes an object whose animation has one clip of 1 second for each given name. A new cutscene
  // clip only needs its name added to the list at the call.
  auto withClips = [&](const std::string& name, Object* parent, bool active, std::initializer_list<const char*> names) {
    Object* o = make(name, parent, active);
    auto* anim = o->addComponent<engine::Animation>();
    for (const char* clip : names) anim->clips().push_back(still(clip, 1));
    return o;
  };
  for (const char* off :
       {"BloodScreenEnd", "Cam1", "Cam2", "EndSceneSound", "GiljoEndSound", "PlayerendScene3", "MorgaInCar",
        "EndCarEngineStart", "EndCarEngine", "EndCarReverse", "EndCarForward", "EndCarCrash"})
    make(off, nullptr, false);
  for (const char* on : {"CellarDoor", "MorgaEndPos", "CarStartPos"}) make(on);
  withClips("MorgaOverPlayer", nullptr, false, {"MorgaEnd"});
  // The stage is off and its two children are on, so switching the stage alone shows or hides the
  // whole scene.
  Object* stage = make("EndScene2", nullptr, false);
  withClips("MorgaGiljoAnim", stage, true, {"idle", "MorgaLooking", "MorgaPullGiljotin"});
  withClips("GiljoBlade", stage, true, {"giljotinOn"});
  // The car starts on and has the driving clips itself. The bonnet is a child with its own
  // animation, so it can close while the car plays something else.
  Object* car = withClips("Car", nullptr, true, {"CarReverse", "CarForward"});
  make("CarSensors", car);
  make("CarBumper", car);
  withClips("MotorhuvCar", car, true, {"motorhuvClose"});
}

// The day components' references, by the names the house scene gives them.
void DayRig::buildController() {
  // Her sight runs every frame: it needs its references like any other component of the house.
  wire(*eye, {{"myTransform", "MorgaParent/MorgaEye"},
              {"target", "Player"},
              {"morga", "MorgaParent"},
              {"playerCrouch", "CrouchButtonParent"}});
  // The day components share this one object, which is why many links below give GameController as
  // the holder of another component. A message sent to it by name, such as EndDayUnderBed, reaches
  // them too.
  controller = make("GameController");
  days = controller->addComponent<game::startNewDay>();
  reset = controller->addComponent<game::resetDay>();
  end = controller->addComponent<game::endDay>();
  restart = controller->addComponent<game::morgaRestart>();
  dead = controller->addComponent<game::playerDead>();
  auto* fetchAds = controller->addComponent<game::FetchAds>();
  underBed = controller->addComponent<game::playerCaughtUnderBed>();
  furniture = controller->addComponent<game::furnitureControlls>();

  days->fadeTextSpeed = kFirstTitleSpeed;
  // This reference is a prefab given by name, not an object in the scene, so it is set directly
  // and not through the links.
  days->Teddy.prefab = "Teddy";
  // Field names keep the component's own spelling, capitals included, so Player stands beside
  // playerInBed. Several fields may share one object: clipPlaneHolder and playerCam are both the
  // main camera, and animationHolder and playerInBed are both the bed object.
  wire(*days, {{"blackScreenTexture", "BlackScreen"},
               {"day1", "Day1Text/Day1"},
               {"day2", "Day2Text/Day2"},
               {"day3", "Day3Text/Day3"},
               {"day4", "Day4Text/Day4"},
               {"day5", "Day5Text/Day5"},
               {"day6", "Day6Text/Day6"},
               {"day5LastDay", "Day5LastDayText/Day5LastDay"},
               {"day1Text", "Day1Text"},
               {"day2Text", "Day2Text"},
               {"day3Text", "Day3Text"},
               {"day4Text", "Day4Text"},
               {"day5Text", "Day5Text"},
               {"day6Text", "Day6Text"},
               {"day5LastDayText", "Day5LastDayText"},
               {"animationHolder", "PlayerInBed"},
               {"playerInBed", "PlayerInBed"},
               {"Player", "Player"},
               {"clipPlaneHolder", "Player/CameraShakeAnim/Main Camera"},
               {"playerCam", "Player/CameraShakeAnim/Main Camera"},
               {"joystick", "JoystickParent"},
               {"joystickTexture", "JoystickParent/Joystick"},
               {"joystickRingTexture", "JoystickParent/JoystickRing"},
               {"crouchButton", "CrouchButtonParent"},
               {"optionButton", "OptionButton"},
               {"allBedButtons", "AllBedButtons"},
               {"mittPrick", "MittPrick"},
               {"Morga", "MorgaParent"},
               {"MorgaEye", "MorgaParent/MorgaEye"},
               {"MorgaEyeColor", "MorgaParent/MorgaAnim/MorgaEyeColor"},
               {"doorRoom1", "doorRoom1"},
               {"doorRoom2", "doorRoom2"},
               {"gameController", "GameController"},
               {"soundHolder", "SoundEffectsPlayerInBed"},
               {"soundHolder2", "SoundHolder2"},
               {"musicHolder", "Music"},
               {"musicHolderNightmare", "MusicNightmare"},
               {"kliverUrBedLjud", "KliverUrBedLjud"},
               {"haveToLeaveText", "HaveToLeaveText"},
               {"bloodscreen", "BloodScreen"},
               {"bloodOnBed", "BloodOnBed"},
               {"bloodHanging", "BloodHanging"},
               {"rats", "Rats"},
               {"KnarrandeGolv", "KnarrandeGolv"},
               {"KnarrandeGolvExtreme", "KnarrandeGolvExtreme"},
               {"tavla", "Tavla"},
               {"tavelBitPlace1", "TavelBitPlace1"},
               {"tavelBitPlace2", "TavelBitPlace2"},
               {"tavelBitPlace3", "TavelBitPlace3"},
               {"playerGetExtraDay", "PlayerGetExtraDay"},
               {"TeddyPos", "TeddyPos"},
               {"MorgaMessage", "MorgaMessage"}});
  // Each layout's items: fields OP1, OP1_2 .. under the layout, objects OP1.1, OP1.2 ..
  std::vector<Link> items;
  // The sizes come from the component itself, so a changed layout is followed here without an
  // edit.
  for (std::size_t layout = 0; layout < game::startNewDay::kLayoutSizes.size(); ++layout) {
    const std::string n = std::to_string(layout + 1);
    const auto size = static_cast<std::size_t>(game::startNewDay::kLayoutSizes[layout]);
    for (std::size_t item = 0; item < size; ++item) {
      // Items start switched off under a layout that is on, so the ones that are on later were
      // chosen by the morning.
      make("OP" + n + "." + std::to_string(item + 1), (*this)["Layout" + n], false);
      // Fields and objects count differently. For the first layout, item 0 is object OP1.1 but
      // field OP1, and item 1 is object OP1.2 and field OP1_2.
      items.push_back({engine::numberedName("OP" + n, item, engine::Numbering::BareFirst),
                       "Layout" + n + "/OP" + n + "." + std::to_string(item + 1)});
    }
  }
  wire(*days, items);

  // The day end resets far more than it shows, so this list covers the buttons, sounds, triggers
  // and prison parts that it puts back. daysCountHolder and furnitureHolder both name the
  // controller, where those components sit.
  wire(*end, {{"blackScreenTexture", "BlackScreen"},
              {"playerBedAnim", "PlayerInBed"},
              {"playerInBedCam", "PlayerInBed"},
              {"Morga", "MorgaParent"},
              {"MorgaStartPos", "MorgaStartPos"},
              {"Player", "Player"},
              {"PlayerStartPos", "PlayerStartPos"},
              {"playerCam", "Player/CameraShakeAnim/Main Camera"},
              {"playerHead", "Player/CameraShakeAnim"},
              {"joystick", "JoystickParent"},
              {"joystickTexture", "JoystickParent/Joystick"},
              {"joystickRingTexture", "JoystickParent/JoystickRing"},
              {"crouchButton", "CrouchButtonParent"},
              {"optionButton", "OptionButton"},
              {"mittPrick", "MittPrick"},
              {"swipe", "Swipe"},
              {"brunnsvevButton", "BrunnsvevButton"},
              {"bedButton1", "BedButton1"},
              {"bedButton2", "BedButton2"},
              {"bedButton3", "BedButton3"},
              {"dropButtonHolder", "DropButtonHolder"},
              {"shootButtonHolder", "ShootButtonHolder"},
              {"coffinButton1", "CoffinButton1"},
              {"coffinButton2", "CoffinButton2"},
              {"carButton", "InsideCarButton"},
              {"trapButton", "TrapButton"},
              {"trapBar", "TrapBar"},
              {"sprayButton", "SprayButton"},
              {"remoteButton", "RemoteButton"},
              {"remoteAndSprayButtonParent", "RemoteAndSprayButtonParent"},
              {"daysCountHolder", "GameController"},
              {"furnitureHolder", "GameController"},
              {"DoorHolder", "DoorHolder"},
              {"PickUpHolder", "PickUpHolder"},
              {"soundHolder2", "SoundHolder2"},
              {"Sound1", "Sound1"},
              {"Sound2", "Sound2"},
              {"Sound3", "Sound3"},
              {"teddyMusicHolder", "TeddyMusic"},
              {"morgaHuntMusicHolder", "MorgaHuntMusic"},
              {"spraySoundHolder", "SpraySound"},
              {"bastuSteamHolder", "BastuSteam"},
              {"cameraSee", "CameraSeeTrigger"},
              {"prisonDoorTrigger", "PrisonDoorTrigger"},
              {"prisonDoor", "prisonDoor"},
              {"prisonGaller", "PrisonGaller"},
              {"prisonGallerColliders", "PrisonGallerColliders"},
              {"Spider", "Spider"},
              {"MorgaEyeLock", "MorgaParent/MorgaEyeLock"},
              {"MorgaBlindSensor", "MorgaParent/MorgaBlindSensor"}});

  // Every door the reset lists, each on an object of its field's name with every closing clip.
  std::vector<Link> doors;
  // The list of doors is asked of the component, so a door field added there gets its object,
  // clips and link with no change here. The field name doubles as the object name, so it must not
  // match a name the rig already uses, or make() throws.
  for (const std::string& field : engine::fieldNames(*reset)) {
    auto* anim = make(field)->addComponent<engine::Animation>();
    // Nothing plays until the reset asks for it, so lastPlayed() on a door names the clip that
    // closed it.
    anim->playAutomatically = false;
    // Each door gets all the closing clips, so whichever one the reset picks for it is found. The
    // rig therefore needn't know which door uses which clip.
    for (const char* close : {"InnerdoorClose", "SmallDoorClose", "Garde1Close", "Loda1Close", "Loda2Close", "KylClose",
                              "KitchenDoor1Close", "KitchenDoor2Close", "VitrindoorVRLClose", "VitrindoorVRRClose",
                              "VitrindoorHallLClose", "VitrindoorHallClose"})
      anim->clips().push_back(still(close, 1));
    doors.push_back({field, field});
  }
  wire(*reset, doors);

  // Her body is reached through MorgaAnim, but the eye lock lies directly under her root. The four
  // numbered poses are the ones a return picks from, apart from MorgaStartPos, which the day ends
  // use.
  wire(*restart, {{"Morga", "MorgaParent"},
                  {"MorgaBody", "MorgaParent/MorgaAnim/MorgaBody"},
                  {"MorgaEyeLock", "MorgaParent/MorgaEyeLock"},
                  {"MorgaStartPos1", "MorgaStartPos1"},
                  {"MorgaStartPos2", "MorgaStartPos2"},
                  {"MorgaStartPos3", "MorgaStartPos3"},
                  {"MorgaStartPos4", "MorgaStartPos4"}});

  // The cutscenes reuse objects of the normal day, such as Music, SoundHolder2 and the bed, next
  // to their own. morgaOverPlayer and morgaOverPlayerAnim are one object, since the clip lies on
  // the object that is switched.
  wire(*dead, {{"blackScreenTexture", "BlackScreen"},
               {"gameOverText", "GameOverText"},
               {"gameOverTexture", "GameOverTexture"},
               {"bloodscreenEnd", "BloodScreenEnd"},
               {"playerInBed", "PlayerInBed"},
               {"player", "Player"},
               {"morga", "MorgaParent"},
               {"MorgaEndPos", "MorgaEndPos"},
               {"cellarDoor", "CellarDoor"},
               {"cam1", "Cam1"},
               {"cam2", "Cam2"},
               {"morgaOverPlayer", "MorgaOverPlayer"},
               {"morgaOverPlayerAnim", "MorgaOverPlayer"},
               {"soundHolder", "EndSceneSound"},
               {"musicHolder", "Music"},
               {"BGnoiceHolder", "SoundHolder2"},
               {"endScene2", "EndScene2"},
               {"morgaAnimHolder", "EndScene2/MorgaGiljoAnim"},
               {"giljoAnimHolder", "EndScene2/GiljoBlade"},
               {"giljoSoundHolder", "GiljoEndSound"},
               {"PlayerendScene3", "PlayerendScene3"},
               {"Car", "Car"},
               {"CarStartPos", "CarStartPos"},
               {"carSensors", "Car/CarSensors"},
               {"carBumper", "Car/CarBumper"},
               {"Motorhuv", "Car/MotorhuvCar"},
               {"morgaInCar", "MorgaInCar"},
               {"carEngineStart", "EndCarEngineStart"},
               {"carEngineSound", "EndCarEngine"},
               {"carReverseSound", "EndCarReverse"},
               {"carForwardSound", "EndCarForward"},
               {"carCrashSound", "EndCarCrash"},
               {"gameController", "GameController"}});
  make("OptionMenuIG");
  wire(*fetchAds, {{"blackScreen", "BlackScreen"}, {"optionMenu", "OptionMenuIG"}, {"morga", "MorgaParent"}});

  // Much of this repeats the day end's links to the same objects, but the lists are not
  // interchangeable. The field here is spelled spraySoundholder with a small h, and dropButton and
  // allBedButtons belong to this component and not to the day end.
  wire(*underBed, {{"blackScreenTexture", "BlackScreen"},
                   {"daysCountHolder", "GameController"},
                   {"playerBedAnim", "PlayerInBed"},
                   {"playerInBedCam", "PlayerInBed"},
                   {"Morga", "MorgaParent"},
                   {"Player", "Player"},
                   {"PlayerStartPos", "PlayerStartPos"},
                   {"MorgaStartPos", "MorgaStartPos"},
                   {"playerCam", "Player/CameraShakeAnim/Main Camera"},
                   {"joystick", "JoystickParent"},
                   {"joystickTexture", "JoystickParent/Joystick"},
                   {"joystickRingTexture", "JoystickParent/JoystickRing"},
                   {"crouchButton", "CrouchButtonParent"},
                   {"optionButton", "OptionButton"},
                   {"mittPrick", "MittPrick"},
                   {"furnitureHolder", "GameController"},
                   {"allBedButtons", "AllBedButtons"},
                   {"DoorHolder", "DoorHolder"},
                   {"PickUpHolder", "PickUpHolder"},
                   {"dropButtonHolder", "DropButtonHolder"},
                   {"shootButtonHolder", "ShootButtonHolder"},
                   {"dropButton", "DropButton"},
                   {"soundHolder2", "SoundHolder2"},
                   {"teddyMusicHolder", "TeddyMusic"},
                   {"morgaHuntMusicHolder", "MorgaHuntMusic"},
                   {"bastuSteamHolder", "BastuSteam"},
                   {"spraySoundholder", "SpraySound"},
                   {"remoteAndSprayButtonParent", "RemoteAndSprayButtonParent"}});
  for (int bed = 1; bed <= 3; ++bed) {
    const std::string n = std::to_string(bed);
    // For bed 2 this links bedCam2 to UnderBed2/BedCam2, bedCam2Holder to UnderBed2 and bedButton2
    // to BedButton2. The view and its holder are separate fields, because the one is turned back
    // and the other switched off.
    wire(*underBed, {{"bedCam" + n, "UnderBed" + n + "/BedCam" + n},
                     {"bedCam" + n + "Holder", "UnderBed" + n},
                     {"bedButton" + n, "BedButton" + n}});
  }

  // This component sits on the player and not on the controller, but it is wired here because its
  // links reach into the pursuer, screen and sound objects. Three fields share the main camera and
  // two share CrouchButtonParent. CoffinButton1 has a capital here, unlike the day end's
  // coffinButton1.
  wire(*caught, {{"morga", "MorgaParent"},
                 {"player", "Player"},
                 {"footstepScriptHolder", "Player/CameraShakeAnim/Main Camera"},
                 {"gameController", "GameController"},
                 {"dooropener", "DoorHolder"},
                 {"seeHolder", "PickUpHolder"},
                 {"MainCam", "Player/CameraShakeAnim/Main Camera"},
                 {"playerEye", "Player/CameraShakeAnim/Main Camera"},
                 {"morgaEye", "MorgaParent/MorgaEye"},
                 {"spiderPos", "Spider"},
                 {"soundHolder", "PlayerSounds"},
                 {"joystick", "JoystickParent"},
                 {"swipe", "Swipe"},
                 {"duckaKnapp", "CrouchButtonParent"},
                 {"playerHukaKnapp", "CrouchButtonParent"},
                 {"optionButton", "OptionButton"},
                 {"trapButton", "TrapButton"},
                 {"trapBar", "TrapBar"},
                 {"removeBar", "RemoveBar"},
                 {"bedButton1", "BedButton1"},
                 {"bedButton2", "BedButton2"},
                 {"bedButton3", "BedButton3"},
                 {"CoffinButton1", "CoffinButton1"},
                 {"CoffinButton2", "CoffinButton2"},
                 {"CarButton", "InsideCarButton"}});
}

}  // namespace day_test
