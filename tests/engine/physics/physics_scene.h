#pragma once
// A world with only the physics system, and short ways to put boxes, spheres, bodies and
// triggers in it. Frames are 1/60 s as in headless runs (five physics steps every six frames).
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace physics_test {

using engine::vec3;

struct PhysicsScene {
  engine::World world{1};
  engine::PhysicsWorld* physics = world.addSystem<engine::PhysicsWorld>();

  engine::Object* object(const std::string& name, vec3 position, engine::Object* parent = nullptr) {
    engine::Object* o = world.scene().createObject(name, parent);
    o->transform().setPosition(position);
    return o;
  }
  engine::BoxCollider* box(const std::string& name, vec3 position, vec3 size, engine::Object* parent = nullptr) {
    auto* b = object(name, position, parent)->addComponent<engine::BoxCollider>();
    b->size = size;
    return b;
  }
  engine::BoxCollider* trigger(const std::string& name, vec3 position, vec3 size) {
    auto* b = box(name, position, size);
    b->isTrigger = true;
    return b;
  }
  engine::SphereCollider* sphere(const std::string& name, vec3 position, float radius) {
    auto* s = object(name, position)->addComponent<engine::SphereCollider>();
    s->radius = radius;
    return s;
  }
  // A dynamic box body of 1 kg.
  engine::Rigidbody* body(const std::string& name, vec3 position, vec3 size) {
    auto* b = box(name, position, size);
    return b->object().addComponent<engine::Rigidbody>();
  }
  // A floor slab whose top is at y = top.
  engine::BoxCollider* floor(float top = 0, vec3 size = {40, 1, 40}) {
    return box("Floor", {0, top - size.y / 2, 0}, size);
  }
  // The player's capsule standing on y = groundY (2.76 m tall, feet at the ground).
  engine::CharacterController* player(vec3 feet) {
    engine::Object* o = object("Player", feet + vec3(0, 1.38f + 0.08f, 0));
    o->setTag("Player");
    auto* cc = o->addComponent<engine::CharacterController>();
    cc->height = 2.76f;
    cc->radius = 0.5f;
    return cc;
  }

  void frames(int n) { world.runFrames(n, 1.0f / 60.0f); }
  void seconds(float s) { frames(int(std::lround(s * 60.0f))); }
  // Runs fixed steps only (the controller tests drive moves themselves).
  void steps(int n) {
    for (int i = 0; i < n; ++i) world.frame(engine::Time::kFixedDeltaTime);
  }
};

// Writes each trigger callback as "<own object> enter <other object>".
class TriggerLog final : public engine::Component {
  COMPONENT_TYPE(TriggerLog)
 public:
  std::vector<std::string>* log = nullptr;
  void onTriggerEnter(engine::Collider& other) override { note("enter", other); }
  void onTriggerStay(engine::Collider& other) override { note("stay", other); }
  void onTriggerExit(engine::Collider& other) override { note("exit", other); }

 private:
  void note(const char* what, engine::Collider& other) {
    if (log) log->push_back(name() + " " + what + " " + other.name());
  }
};

}  // namespace physics_test
