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
#include "game/interaction/pick_up.h"
#include "game/player/camera_follow_example.h"
#include "game/player/footsteps.h"
#include "game/player/fps_controller_new.h"
#include "game/player/sensitivity.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "game/pursuer/enemy_eye.h"
#include "game/pursuer/furniture_controlls.h"
#include "game/pursuer/music_faders.h"
#include "game/state/background_sound.h"
#include "game/state/end_day.h"
#include "game/state/morga_gone_text.h"
#include "game/state/morga_restart.h"
#include "game/state/player_caught.h"
#include "game/state/player_dead.h"
#include "game/state/reset_day.h"
#include "game/state/sound_effects_player_in_bed.h"
#include "game/state/start_new_day.h"

namespace day_test {

using engine::Object;
using engine::Ref;

namespace {
engine::AnimationClip still(const std::string& name, float length) {
  engine::AnimationClip c;
  c.name = name;
  c.length = length;
  return c;
}

template <class T>
Ref<T> ref(T* p) {
  return Ref<T>(p);
}
}  // namespace

game::GameSettings settings(testing_support::TestWorld& tw) { return game::GameSettings(tw.settings()); }

int timesStarted(testing_support::TestWorld& tw, const std::string& clip) {
  int n = 0;
  for (auto& s : engine::AudioSystem::of(tw.world()).nullBackend()->started()) n += s.label.clip == clip;
  return n;
}

DayRig::DayRig(testing_support::TestWorld& world) : tw(world) {
  buildPlayer();
  buildPursuer();
  buildScreen();
  buildSounds();
  buildController();
}

Object* DayRig::make(const std::string& name, Object* parent, bool active) {
  if (objects_.count(name)) throw std::logic_error("rig object made twice: " + name);
  Object* o = tw.create(name, parent);
  o->setActive(active);
  objects_[name] = o;
  return o;
}

engine::Image* DayRig::makeImage(const std::string& name, Object* parent, float alpha, bool active) {
  auto* image = make(name, parent, active)->addComponent<engine::Image>();
  image->setColor({0.2f, 0.4f, 0.6f, alpha});
  return image;
}

Object* DayRig::operator[](const std::string& name) const {
  auto it = objects_.find(name);
  if (it == objects_.end()) throw std::logic_error("no rig object " + name);
  return it->second;
}

engine::Image* DayRig::image(const std::string& name) const { return (*this)[name]->getComponent<engine::Image>(); }

engine::Animation* DayRig::clips(const std::string& name) const {
  return (*this)[name]->getComponent<engine::Animation>();
}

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
  camera->addComponent<engine::AudioSource>()->playOnAwake = false;
  footsteps = camera->addComponent<game::Footsteps>();
  footsteps->headBob = ref(camera);
  look = camera->addComponent<game::CameraFollowExample>();
  look->playerActive = ref(player);
  look->player = ref(player);
  look->playerHead = ref(head);
  Object* holder = make("SensitivityHolder");
  holder->addComponent<game::saveSensitivityData>();
  look->senseHolder = ref(holder);
  Object* bed = make("PlayerInBed");
  bed->addComponent<engine::Animation>()->clips() = {still("PlayerInBed", 6), still("PlayerInBed2", 5),
                                                     still("PlayerInBed3", 4)};
}

void DayRig::buildPursuer() {
  Object* root = make("MorgaParent");
  root->setTag("morga");
  morga = root->addComponent<game::EnemyAIMorga>();
  morga->setEnabled(false);  // the first morning switches her logic on
  root->addComponent<engine::NavMeshAgent>();
  Object* anim = make("MorgaAnim", root);
  anim->addComponent<engine::Animation>()->clips() = {still("Walk", 1)};
  morga->animationHolder = ref(anim);
  eye = make("MorgaEye", root)->addComponent<game::EnemyEye>();
  eye->seeRange = 9;
  eyeColor = make("MorgaEyeColor", anim)->addComponent<engine::MeshRenderer>();
  eyeColor->material().color = {1, 0, 0, 1};
  make("MorgaBody", anim);
  make("MorgaEyeLock", root, false);
  make("MorgaBlindSensor", root);
  for (const char* pose : {"PlayerStartPos", "MorgaStartPos", "MorgaStartPos1", "MorgaStartPos2", "MorgaStartPos3",
                           "MorgaStartPos4", "TeddyPos"})
    make(pose);
  (*this)["PlayerStartPos"]->transform().setPositionAndRotation({5, 3.6f, 3}, engine::quatFromEuler({0, 90, 0}));
  (*this)["MorgaStartPos"]->transform().setPosition({15, 0, 14});
  for (int i = 1; i <= 4; ++i)
    (*this)["MorgaStartPos" + std::to_string(i)]->transform().setPosition({10.0f * float(i), 0, -3});
  (*this)["TeddyPos"]->transform().setPositionAndRotation({8, 4.3f, 2}, engine::quatFromEuler({0, 45, 0}));
}

void DayRig::buildScreen() {
  makeImage("BlackScreen", nullptr, 1);
  for (const char* title : {"Day1", "Day2", "Day3", "Day4", "Day5", "Day6", "Day5LastDay"}) {
    Object* holder = make(std::string(title) + "Text");
    makeImage(title, holder, 0);
    auto* words = make(std::string(title) + "Words", (*this)[title])->addComponent<engine::Text>();
    words->text = title;
    words->color = {0.9f, 0.1f, 0.1f, 0};
  }
  Object* joystick = make("JoystickParent", nullptr, false);
  makeImage("Joystick", joystick, 1);
  makeImage("JoystickRing", joystick, 1);
  for (const char* off : {"CrouchButtonParent", "OptionButton", "AllBedButtons", "MittPrick", "Swipe",
                          "BrunnsvevButton", "BedButton1", "BedButton2", "BedButton3", "CoffinButton1",
                          "CoffinButton2", "InsideCarButton", "TrapButton", "TrapBar", "SprayButton",
                          "RemoteButton", "HaveToLeaveText", "BloodScreen", "BloodOnBed", "BloodHanging", "Rats",
                          "MorgaMessage", "GameOverText", "KnarrandeGolvExtreme", "Tavla", "TavelBitPlace1",
                          "TavelBitPlace2", "TavelBitPlace3"})
    make(off, nullptr, false);
  for (const char* on : {"DropButtonHolder", "ShootButtonHolder", "RemoteAndSprayButtonParent", "KnarrandeGolv",
                         "DoorHolder", "Spider", "CameraSeeTrigger", "PrisonDoorTrigger",
                         "PrisonGallerColliders"})
    make(on);
  // The day end and the capture write the look loop's latches by name; switched off, it only keeps them.
  pickUp = make("PickUpHolder")->addComponent<game::PickUp>();
  pickUp->setEnabled(false);
  makeImage("RemoveBar", nullptr, 1, false)->setFillAmount(0.7f);
  makeImage("GameOverTexture", nullptr, 1);
  auto* extra = make("PlayerGetExtraDay")->addComponent<game::MorgaGoneText>();
  extra->text = ref(makeImage("ExtraDayImage", nullptr, 1));
  extra->text->setEnabled(false);
  for (int layout = 1; layout <= 5; ++layout) make("Layout" + std::to_string(layout));
  for (const char* door : {"doorRoom1", "doorRoom2"}) make(door)->setTag("innerdoorOpen");
  make("prisonDoor")->setTag("prisondoorlocked");
  make("PrisonGaller")->addComponent<engine::BoxCollider>()->setEnabled(false);
}

void DayRig::buildSounds() {
  auto fader = [&](const char* name, float volume) {
    Object* o = make(name);
    auto* source = o->addComponent<engine::AudioSource>();
    source->setVolume(volume);
    return o->addComponent<game::backgroundSound>();
  };
  ambience = fader("SoundHolder2", 0.2f);
  sounds = {fader("Sound1", 0.5f), fader("Sound2", 0), fader("Sound3", 0.5f)};
  Object* title = make("SoundEffectsPlayerInBed");
  title->addComponent<engine::AudioSource>()->playOnAwake = false;
  title->addComponent<game::SoundEffectsPlayerInBed>()->startText.name = "title_sting";
  for (const char* off : {"Music", "MusicNightmare", "KliverUrBedLjud", "SpraySound", "BastuSteam"})
    make(off, nullptr, false);
  make("TeddyMusic")->addComponent<game::fadeUpDownTeddyMusic>();
  make("MorgaHuntMusic")->addComponent<game::fadeUpDownMorgaHunt>();
}

void DayRig::buildController() {
  controller = make("GameController");
  days = controller->addComponent<game::startNewDay>();
  reset = controller->addComponent<game::resetDay>();
  end = controller->addComponent<game::endDay>();
  restart = controller->addComponent<game::morgaRestart>();
  dead = controller->addComponent<game::playerDead>();
  furniture = controller->addComponent<game::furnitureControlls>();
  const auto& R = *this;

  auto& d = *days;
  d.fadeTextSpeed = kFirstTitleSpeed;
  d.blackScreenTexture = ref(image("BlackScreen"));
  d.day1 = ref(image("Day1"));
  d.day2 = ref(image("Day2"));
  d.day3 = ref(image("Day3"));
  d.day4 = ref(image("Day4"));
  d.day5 = ref(image("Day5"));
  d.day6 = ref(image("Day6"));
  d.day5LastDay = ref(image("Day5LastDay"));
  d.day1Text = ref(R["Day1Text"]);
  d.day2Text = ref(R["Day2Text"]);
  d.day3Text = ref(R["Day3Text"]);
  d.day4Text = ref(R["Day4Text"]);
  d.day5Text = ref(R["Day5Text"]);
  d.day6Text = ref(R["Day6Text"]);
  d.day5LastDayText = ref(R["Day5LastDayText"]);
  d.animationHolder = ref(clips("PlayerInBed"));
  d.playerInBed = ref(R["PlayerInBed"]);
  d.Player = ref(R["Player"]);
  d.clipPlaneHolder = ref(R["Main Camera"]->getComponent<engine::Camera>());
  d.playerCam = ref(R["Main Camera"]);
  d.joystick = ref(R["JoystickParent"]);
  d.joystickTexture = ref(image("Joystick"));
  d.joystickRingTexture = ref(image("JoystickRing"));
  d.crouchButton = ref(R["CrouchButtonParent"]);
  d.optionButton = ref(R["OptionButton"]);
  d.allBedButtons = ref(R["AllBedButtons"]);
  d.mittPrick = ref(R["MittPrick"]);
  d.Morga = ref(R["MorgaParent"]);
  d.MorgaEye = ref(R["MorgaEye"]);
  d.MorgaEyeColor = ref(eyeColor);
  d.doorRoom1 = ref(R["doorRoom1"]);
  d.doorRoom2 = ref(R["doorRoom2"]);
  d.gameController = ref(controller);
  d.soundHolder = ref(R["SoundEffectsPlayerInBed"]);
  d.soundHolder2 = ref(R["SoundHolder2"]);
  d.musicHolder = ref(R["Music"]);
  d.musicHolderNightmare = ref(R["MusicNightmare"]);
  d.kliverUrBedLjud = ref(R["KliverUrBedLjud"]);
  d.haveToLeaveText = ref(R["HaveToLeaveText"]);
  d.bloodscreen = ref(R["BloodScreen"]);
  d.bloodOnBed = ref(R["BloodOnBed"]);
  d.bloodHanging = ref(R["BloodHanging"]);
  d.rats = ref(R["Rats"]);
  d.KnarrandeGolv = ref(R["KnarrandeGolv"]);
  d.KnarrandeGolvExtreme = ref(R["KnarrandeGolvExtreme"]);
  for (std::size_t layout = 0; layout < 5; ++layout)
    for (int item = 0; item < game::startNewDay::kLayoutSizes[layout]; ++item)
      d.layouts[layout][static_cast<std::size_t>(item)] =
          ref(make("OP" + std::to_string(layout + 1) + "." + std::to_string(item + 1),
                   R["Layout" + std::to_string(layout + 1)], false));
  d.tavla = ref(R["Tavla"]);
  d.tavelBitPlace1 = ref(R["TavelBitPlace1"]);
  d.tavelBitPlace2 = ref(R["TavelBitPlace2"]);
  d.tavelBitPlace3 = ref(R["TavelBitPlace3"]);
  d.playerGetExtraDay = ref(R["PlayerGetExtraDay"]);
  d.Teddy.prefab = "Teddy";
  d.TeddyPos = ref(R["TeddyPos"]);
  d.MorgaMessage = ref(R["MorgaMessage"]);

  auto& e = *end;
  e.blackScreenTexture = ref(image("BlackScreen"));
  e.playerBedAnim = ref(clips("PlayerInBed"));
  e.playerInBedCam = ref(R["PlayerInBed"]);
  e.Morga = ref(R["MorgaParent"]);
  e.MorgaStartPos = ref(R["MorgaStartPos"]);
  e.Player = ref(R["Player"]);
  e.PlayerStartPos = ref(R["PlayerStartPos"]);
  e.playerCam = ref(R["Main Camera"]);
  e.playerHead = ref(R["CameraShakeAnim"]);
  e.joystick = ref(R["JoystickParent"]);
  e.joystickTexture = ref(image("Joystick"));
  e.joystickRingTexture = ref(image("JoystickRing"));
  e.crouchButton = ref(R["CrouchButtonParent"]);
  e.optionButton = ref(R["OptionButton"]);
  e.mittPrick = ref(R["MittPrick"]);
  e.swipe = ref(R["Swipe"]);
  e.brunnsvevButton = ref(R["BrunnsvevButton"]);
  e.bedButton1 = ref(R["BedButton1"]);
  e.bedButton2 = ref(R["BedButton2"]);
  e.bedButton3 = ref(R["BedButton3"]);
  e.dropButtonHolder = ref(R["DropButtonHolder"]);
  e.shootButtonHolder = ref(R["ShootButtonHolder"]);
  e.coffinButton1 = ref(R["CoffinButton1"]);
  e.coffinButton2 = ref(R["CoffinButton2"]);
  e.carButton = ref(R["InsideCarButton"]);
  e.trapButton = ref(R["TrapButton"]);
  e.trapBar = ref(R["TrapBar"]);
  e.sprayButton = ref(R["SprayButton"]);
  e.remoteButton = ref(R["RemoteButton"]);
  e.remoteAndSprayButtonParent = ref(R["RemoteAndSprayButtonParent"]);
  e.daysCountHolder = ref(controller);
  e.furnitureHolder = ref(controller);
  e.DoorHolder = ref(R["DoorHolder"]);
  e.PickUpHolder = ref(R["PickUpHolder"]);
  e.soundHolder2 = ref(R["SoundHolder2"]);
  e.Sound1 = ref(R["Sound1"]);
  e.Sound2 = ref(R["Sound2"]);
  e.Sound3 = ref(R["Sound3"]);
  e.teddyMusicHolder = ref(R["TeddyMusic"]);
  e.morgaHuntMusicHolder = ref(R["MorgaHuntMusic"]);
  e.spraySoundHolder = ref(R["SpraySound"]);
  e.bastuSteamHolder = ref(R["BastuSteam"]);
  e.cameraSee = ref(R["CameraSeeTrigger"]);
  e.prisonDoorTrigger = ref(R["PrisonDoorTrigger"]);
  e.prisonDoor = ref(R["prisonDoor"]);
  e.prisonGaller = ref(R["PrisonGaller"]);
  e.prisonGallerColliders = ref(R["PrisonGallerColliders"]);
  e.Spider = ref(R["Spider"]);
  e.MorgaEyeLock = ref(R["MorgaEyeLock"]);
  e.MorgaBlindSensor = ref(R["MorgaBlindSensor"]);

  for (std::size_t i = 0; i < game::resetDay::kDoors; ++i) {
    auto* anim = make("door" + std::to_string(i + 1))->addComponent<engine::Animation>();
    anim->playAutomatically = false;
    for (const char* close : {"InnerdoorClose", "SmallDoorClose", "Garde1Close", "Loda1Close", "Loda2Close", "KylClose",
                              "KitchenDoor1Close", "KitchenDoor2Close", "VitrindoorVRLClose", "VitrindoorVRRClose",
                              "VitrindoorHallLClose", "VitrindoorHallClose"})
      anim->clips().push_back(still(close, 1));
    reset->doors[i] = ref(anim);
  }

  auto& r = *restart;
  r.Morga = ref(R["MorgaParent"]);
  r.MorgaBody = ref(R["MorgaBody"]);
  r.MorgaEyeLock = ref(R["MorgaEyeLock"]);
  for (std::size_t i = 0; i < 4; ++i) r.MorgaStartPos[i] = ref(R["MorgaStartPos" + std::to_string(i + 1)]);

  auto& p = *dead;
  p.blackScreenTexture = ref(image("BlackScreen"));
  p.gameOverText = ref(R["GameOverText"]);
  p.gameOverTexture = ref(image("GameOverTexture"));
  p.playerInBed = ref(R["PlayerInBed"]);
  p.gameController = ref(controller);

  auto& c = *caught;
  c.morga = ref(R["MorgaParent"]);
  c.player = ref(R["Player"]);
  c.footstepScriptHolder = ref(R["Main Camera"]);
  c.gameController = ref(controller);
  c.dooropener = ref(R["DoorHolder"]);
  c.seeHolder = ref(R["PickUpHolder"]);
  c.MainCam = ref(R["Main Camera"]);
  c.joystick = ref(R["JoystickParent"]);
  c.swipe = ref(R["Swipe"]);
  c.duckaKnapp = ref(R["CrouchButtonParent"]);
  c.playerHukaKnapp = ref(R["CrouchButtonParent"]);
  c.optionButton = ref(R["OptionButton"]);
  c.trapButton = ref(R["TrapButton"]);
  c.trapBar = ref(R["TrapBar"]);
  c.removeBar = ref(R["RemoveBar"]);
  c.bedButton1 = ref(R["BedButton1"]);
  c.bedButton2 = ref(R["BedButton2"]);
  c.bedButton3 = ref(R["BedButton3"]);
  c.CoffinButton1 = ref(R["CoffinButton1"]);
  c.CoffinButton2 = ref(R["CoffinButton2"]);
  c.CarButton = ref(R["InsideCarButton"]);
}

}  // namespace day_test
