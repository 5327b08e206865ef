/*
 * Builds a corridor scene object by object and then steps it frame by frame for the tests. The
 * constructor stores the settings, lays out floor, waypoints and player, assembles the pursuer's
 * tree, and wires her component by scene paths, so the named objects have to exist first. The
 * scene-loaded notice follows the wiring, and one frame runs before a test gets control. Doors and
 * markers are added afterwards through the same small helpers that the constructor uses.
 */
#include "tests/game/pursuer/morga_rig.h"

#include "engine/core/fields.h"
#include "engine/io/settings_store.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/common/game_settings.h"
#include "game/state/player_caught.h"
#include "tests/support/wire.h"

namespace morga_testing {

using engine::Object;
using engine::vec3;

namespace {

engine::AnimationClip clip(const std::string& name, float length) {
  engine::AnimationClip c;
  c.name = name;
  c.length = length;
  return c;
}

// The size is the full extent, not half of it, and the centre is the object's own position, so a
// box standing on the floor needs y set to half its height.
Object* box(testing_support::TestWorld& tw, const std::string& name, vec3 centre, vec3 size) {
  Object* o = tw.create(name);
  o->transform().setPosition(centre);
  o->addComponent<engine::BoxCollider>()->size = size;
  return o;
}

}  // namespace

MorgaRig::MorgaRig(RigOptions options) {
  // Both values are stored before any object is created, so a component that reads them at
  // creation already finds the options.
  game::GameSettings settings(tw.settings());
  tw.settings().setInt(game::keys::kDiffData, options.difficulty);
  settings.setNightMareOnOff(options.nightmare);

  // Centred at y = -0.1 and 0.2 thick, the floor has its top face at y = 0, the height of the
  // waypoints. It reaches from x = -20 to 20 and from z = -2 to 2.
  box(tw, "Golv", {0, -0.1f, 0}, {40, 0.2f, 4})->setTag("golv");
  point("Nav1", {-15, 0, 0});
  point("Nav2", {15, 0, 0});

  player = tw.create("Player");
  player->setTag("Player");
  player->transform().setPosition(options.playerAt);
  Object* camera = tw.create("Main Camera", player);
  camera->transform().setLocalPosition({0, 2.2f, 0});
  camera->addComponent<engine::Camera>();
  tw.create("GameController");

  morga = tw.create("MorgaParent");
  morga->setTag("morga");
  morga->transform().setPositionAndRotation(options.morgaAt, engine::quatFromEuler({0, options.morgaYaw, 0}));
  agent = morga->addComponent<engine::NavMeshAgent>();
  agent->acceleration = 0;
  agent->stoppingDistance = 2;
  agent->angularSpeed = 240;
  Object* anim = tw.create("MorgaAnim", morga);
  clips = anim->addComponent<engine::Animation>();
  clips->clips() = {clip("Walk", 1),   clip("idle", 1),      clip("Look", 3),    clip("lookBed", 3),
                    clip("Hit", 0.8f), clip("pepperHit", 1), clip("arrowHit", 1)};
  clips->clip = "idle";
  tw.create("MorgaBody", anim);
  Object* eye = tw.create("MorgaEye", morga);
  eye->transform().setLocalPosition({0, 2.2f, 0.25f});
  tw.create("MorgaDoorRay", morga)->transform().setLocalPosition({0, 1.5f, 0.3f});
  tw.create("MorgaCheckGround", morga)->transform().setLocalPosition({0, 0.3f, 0});
  tw.create("MorgaEyeLock", morga)->setActive(false);

  // She finds the player, his camera and the waypoints when she is created.
  ai = morga->addComponent<game::EnemyAIMorga>();
  // The paths start at a root object and must match the names created above; renaming a child
  // means changing its path here too.
  testing_support::wire(*ai, {{"morgaEye", "MorgaParent/MorgaEye"},
                              {"morgaLock", "MorgaParent/MorgaEyeLock"},
                              {"animationHolder", "MorgaParent/MorgaAnim"},
                              {"doorRay", "MorgaParent/MorgaDoorRay"},
                              {"checkGround", "MorgaParent/MorgaCheckGround"},
                              {"gameController", "GameController"},
                              {"morgaDisaper", "MorgaParent/MorgaAnim/MorgaBody"}});
  auto* caught = player->addComponent<game::playerCaught>();
  testing_support::wire(*caught, {{"morga", "MorgaParent"}});

  tw.world().notifySceneLoaded();  // bakes the corridor's mesh
  tw.frames(1);
}

// The condition is tested only after a frame, so one that already holds still costs a frame. A
// limit of 0 gives -1 without running anything. The last frame may end past the limit and still
// count: with frames of 1/60 s and a limit of 0.02, success on the second frame returns about
// 0.033.
double MorgaRig::runUntil(const std::function<bool()>& done, double limit) {
  const double start = now();
  while (now() - start < limit) {
    tw.frames(1);
    if (done()) return now() - start;
  }
  return -1;
}

Object* MorgaRig::object(const std::string& path) { return tw.scene().findPath(path); }

Object* MorgaRig::door(float x, const std::string& tag) {
  // Three high and centred at 1.5, the door stands on the floor, and its depth of 4 fills the
  // corridor's whole width, leaving no gap to walk round.
  Object* d = box(tw, "Door", {x, 1.5f, 0}, {0.2f, 3, 4});
  d->setTag(tag);
  auto* leaf = d->addComponent<engine::NavMeshObstacle>();  // shut, it closes the corridor
  leaf->size = {0.2f, 3, 4};
  leaf->carving = true;
  d->addComponent<engine::Animation>()->clips() = {clip("InnerdoorOpen", 1), clip("InnerdoorLocked", 0.5f),
                                                   clip("SmallDoorOpen", 1), clip("Garde1Open", 1)};
  d->getComponent<engine::Animation>()->playAutomatically = false;
  return d;
}

Object* MorgaRig::marker(const std::string& name, vec3 at) {
  Object* m = point(name, at);
  m->setTag("noiseobject");
  return m;
}

Object* MorgaRig::point(const std::string& name, vec3 at) {
  Object* o = tw.create(name);
  o->transform().setPosition(at);
  return o;
}

// Looks the object up by its name, not by a path as object() does. A name that is not in the scene
// leaves her without a target.
void MorgaRig::setTarget(const std::string& name) { ai->target = tw.scene().find(name); }

}  // namespace morga_testing
