/*
 * Builds the world that the player tests share. The constructor creates the floor, canvas, pursuer
 * and player with their components, then links them by scene path, and finally runs three frames
 * so that the components start and the player settles. Linking has to come after every object
 * exists and before the first frame, when components may use their references. The remaining
 * methods turn joystick values into pixels and read the player's position and heading.
 */
#include "tests/game/player/player_rig.h"

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/input/touch_pad.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/player/camera_follow_example.h"
#include "game/player/footsteps.h"
#include "game/player/fps_controller_new.h"
#include "game/player/joystick.h"
#include "game/player/player_falling_sound.h"
#include "game/player/sensitivity.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "game/pursuer/sound_effects.h"
#include "game/state/player_caught.h"
#include "tests/support/wire.h"

namespace player_test {

namespace {

// A looping bob of the camera with a footfall at each dip.
engine::AnimationClip bob(const std::string& name) {
  engine::AnimationClip c;
  c.name = name;
  c.wrap = engine::WrapMode::Loop;
  engine::TransformTrack t;
  t.position = {{0, vec3(0.0f)}, {0.25f, vec3(0, -0.05f, 0)}, {0.5f, vec3(0.0f)}};
  c.tracks.push_back(t);
  c.events = {{0.125f, "step"}, {0.375f, "step"}};
  return c;
}

// Two equal keys give the clip a length of half a second without turning the camera.
engine::AnimationClip hurt() {
  engine::AnimationClip c;
  c.name = "playerHurt";
  engine::TransformTrack t;
  t.euler = {{0, vec3(0.0f)}, {0.5f, vec3(0.0f)}};
  c.tracks.push_back(t);
  return c;
}

engine::Image* widget(testing_support::TestWorld& tw, const std::string& name, engine::Object* parent) {
  engine::Object* o = tw.create(name, parent);
  auto* rt = o->addComponent<engine::RectTransform>();
  // Both anchors sit on one corner, so the size and place of the widget are in pixels from there
  // and do not stretch with the parent.
  rt->anchorMin = rt->anchorMax = vec2(0.0f);
  return o->addComponent<engine::Image>();
}

}  // namespace

// The centre is given, not the top: the top lies at center.y + size.y / 2. With an empty tag the
// object keeps the one it was created with.
engine::BoxCollider* PlayerRig::box(const std::string& name, vec3 center, vec3 size, const std::string& tag) {
  engine::Object* o = tw.create(name);
  o->transform().setPosition(center);
  if (!tag.empty()) o->setTag(tag);
  auto* b = o->addComponent<engine::BoxCollider>();
  b->size = size;
  return b;
}

PlayerRig::PlayerRig(RigOptions options) {
  // The top is at -0.5 + 0.5 = 0, so heights in the tests are heights above the floor. It reaches
  // 30 m each way from the origin.
  box("Floor", {0, -0.5f, 0}, {60, 1, 60}, "golv");

  canvas = tw.create("Canvas");
  canvas->addComponent<engine::Canvas>();
  engine::Object* joystickParent = tw.create("JoystickParent", canvas);
  ring = widget(tw, "JoystickRing", joystickParent);
  knob = widget(tw, "Joystick", joystickParent);
  // The sprite is set before the joystick component exists; the same option also sets its touchPad
  // flag further down.
  if (options.touchPadMode) knob->setSprite("pad");

  // Everything the fall death reaches.
  auto* sounds = tw.create("SoundEffects");
  sounds->addComponent<game::soundEffects>();
  auto* morga = tw.create("MorgaParent");
  pursuer = morga->addComponent<game::EnemyAIMorga>();
  pursuer->setEnabled(false);  // only her flags are read here: she has no agent or clips in this rig

  player = tw.create("Player");
  player->setTag("Player");
  // Starts 0.1 m up and drops onto the floor in the settling frames.
  player->transform().setPosition(options.feet + vec3(0, 0.1f, 0));
  character = player->addComponent<engine::CharacterController>();
  character->height = 2.76f;
  character->radius = 0.4f;
  character->stepOffset = 0.35f;
  // Half of the height of 2.76, which puts the capsule's bottom at the object's origin. This is
  // why feet() can return the plain position; change the two together.
  character->center = {0, 1.38f, 0};

  // The look tilts this object while the bob clips play on the camera below it, so the two motions
  // add up instead of overwriting each other.
  head = tw.create("CameraShakeAnim", player);
  head->transform().setLocalPosition({0, 2.166f, 0});
  camera = tw.create("Main Camera", head);
  headBob = camera->addComponent<engine::Animation>();
  // Nothing plays until a component asks for a clip by name.
  headBob->playAutomatically = false;
  headBob->clips() = {bob("HeadBobAnimation"), bob("HeadBobAnimation2"), bob("HeadBobAnimation3"), hurt()};
  footstepSource = camera->addComponent<engine::AudioSource>();
  footsteps = camera->addComponent<game::Footsteps>();
  footsteps->footstepConcrete = {{"step_floor_1"}, {"step_floor_2"}};
  footsteps->footstepConcreteSticky = {{"step_sticky_1"}};
  footsteps->footstepGrus = {{"step_gravel_1"}};

  auto* checkGround = tw.create("CheckGround", player);
  checkGround->transform().setLocalPosition({0, 0.3f, 0});
  auto* fallHolder = tw.create("FallSoundHolder", player);
  fallHolder->addComponent<engine::AudioSource>()->playOnAwake = false;
  wind = fallHolder->addComponent<game::playerFallingSound>();
  wind->fallWindSound = {"fall_wind"};

  caught = player->addComponent<game::playerCaught>();
  joystick = knob->object().addComponent<game::Joystick>();
  joystick->touchPad = options.touchPadMode;

  controller = player->addComponent<game::FPSControllerNEW>();
  controller->forwardSpeed = 5;
  controller->backwardSpeed = 4;
  controller->sidestepSpeed = 5;
  controller->jumpSpeed = 14;  // the constant pull of gravity takes 9.81 of it

  // Without this block look, lookPad and holder stay null, so tests that turn it off must not use
  // them.
  if (options.withLook) {
    holder = tw.create("SensitivityHolder")->addComponent<game::saveSensitivityData>();
    lookPad = tw.create("LookPad")->addComponent<engine::TouchPad>();
    // The pad starts at 0.4 * 1280 = 512 pixels. The joystick's square ends near 282, so a thumb
    // on it does not touch the pad.
    lookPad->anchorMin = {0.4f, 0.0f};
    lookPad->anchorMax = {1.0f, 1.0f};
    look = camera->addComponent<game::CameraFollowExample>();
    look->YawSpeed = 150;
  }
  wireAsTheHouseDoes();
  frames(3);  // settle on the floor, start everything
}

// The references, by the names the house scene gives them.
void PlayerRig::wireAsTheHouseDoes() {
  using testing_support::wire;
  // Pairs of a member's name and the path of the object it refers to, so renaming an object above
  // means changing its path here.
  wire(*footsteps, {{"headBob", "Player/CameraShakeAnim/Main Camera"}});
  wire(
      *caught,
      {{"morga", "MorgaParent"}, {"player", "Player"}, {"footstepScriptHolder", "Player/CameraShakeAnim/Main Camera"}});
  wire(*joystick, {{"joystickRing", "Canvas/JoystickParent/JoystickRing"}});
  wire(*controller, {{"moveTouchPad", "Canvas/JoystickParent/Joystick"},
                     {"cameraPivot", "Player/CameraShakeAnim"},
                     {"footstepScriptHolder", "Player/CameraShakeAnim/Main Camera"},
                     {"headBobAnimHolder", "Player/CameraShakeAnim/Main Camera"},
                     {"soundHolder", "SoundEffects"},
                     {"FallsoundHolder", "Player/FallSoundHolder"},
                     {"morga", "MorgaParent"},
                     {"Player", "Player"},
                     {"checkGround", "Player/CheckGround"}});
  // The look's targets do not exist when it was left out.
  if (!look) return;
  wire(*look, {{"RotateJoystick", "LookPad"},
               {"player", "Player"},
               {"playerHead", "Player/CameraShakeAnim"},
               {"playerActive", "Player"},
               {"senseHolder", "SensitivityHolder"}});
}

// The half side is 0.065 * 1280 = 83.2 on both axes, taken from the width so that the area is
// square. The centre comes to (198.4, 148).
vec2 PlayerRig::stickCentre() const { return {0.09f * 1280 + 0.065f * 1280, 0.09f * 720 + 0.065f * 1280}; }

// A value of 1 is one half side from the centre, so {0.5, 0} lies 41.6 pixels to its right.
vec2 PlayerRig::stickPoint(vec2 value) const { return stickCentre() + value * (0.065f * 1280); }

vec3 PlayerRig::feet() const { return player->transform().position(); }

float PlayerRig::yaw() const { return engine::wrapAngle(player->transform().eulerAngles().y); }

}  // namespace player_test
