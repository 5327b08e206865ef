#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"

namespace engine {

class Collider;
struct ControllerHit;
class Fields;
class Random;
struct Template;
struct Time;

// Declares a component's registered type name, the name scene files use to create it.
#define COMPONENT_TYPE(Name)                      \
 public:                                          \
  static constexpr const char* kTypeName = #Name; \
  const char* typeName() const override { return kTypeName; }

// Behaviour attached to an object. The world calls, in this order over a component's life:
// awake (first activation of its object), onEnable (every enable), start (once, before its
// first update), then update / fixedUpdate / trigger callbacks while it is enabled and its object
// active, onDisable, and onDestroy. Field defaults are set at construction and scene values are
// applied on top before awake.
class Component : public std::enable_shared_from_this<Component> {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  virtual const char* typeName() const = 0;
  // Lists the public fields (and the methods scenes may call) once, for loader, probe and tests.
  virtual void fields(Fields&) {}

  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  // The base versions of update, fixedUpdate and onGUI mark the component so the world stops
  // calling them; an override must not call the base.
  virtual void update() { noUpdate_ = true; }
  virtual void fixedUpdate() { noFixedUpdate_ = true; }
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onTriggerEnter(Collider&) {}
  virtual void onTriggerStay(Collider&) {}
  virtual void onTriggerExit(Collider&) {}
  virtual void onControllerHit(const ControllerHit&) {}
  // A particle of a system on this object reached `other` (once per physics step per object).
  virtual void onParticleCollision(Object&) {}
  virtual void onGUI() { noGui_ = true; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled, on an active object, and not destroyed: the state in which it gets calls.
  bool isActiveAndEnabled() const { return live_; }
  bool started() const { return started_; }

  Object& object() const { return *object_; }
  Transform& transform() const { return object_->transform(); }
  const std::string& name() const { return object_->name(); }
  const std::string& tag() const { return object_->tag(); }
  World& world() const;
  Scene& scene() const { return object_->scene(); }
  Time& time() const;
  Random& random() const;

  template <class T>
  T* getComponent() const {
    return object_->getComponent<T>();
  }
  Component* getComponent(std::string_view typeName) const { return object_->getComponent(typeName); }

  // Conveniences over the scene and the world, named as the game uses them.
  Object* find(std::string_view name) const;
  Object* findWithTag(std::string_view tag) const;
  std::vector<Object*> findAllWithTag(std::string_view tag) const;
  Object* instantiate(const Template& original, vec3 position, quat rotation) const;
  void destroy(Object* object) const;
  void destroy(Object* object, float delay) const;
  void destroy(Component* component) const;

  // Runs `sequence` on this component, synchronously up to its first wait. Does nothing (and
  // returns an empty handle) when the component is disabled or its object is inactive.
  SequenceHandle startSequence(Sequence sequence);
  void stopSequence(const SequenceHandle& handle);
  void stopAllSequences();
  // Calls fn after `delay` seconds of game time, even if this component is disabled by then;
  // skipped when the component has been destroyed.
  void invoke(float delay, std::function<void()> fn);

  // Calls the method of that name if fields() lists it; false when there is none.
  bool callMethod(std::string_view method);

 private:
  friend class ComponentIndex;
  friend class Object;
  friend class Scene;
  friend class World;
  void refreshLive();

  // The flags the frame loop reads come first, next to the vtable pointer.
  bool live_ = false;
  bool started_ = false;
  bool noUpdate_ = false;
  bool noFixedUpdate_ = false;
  bool noGui_ = false;
  bool enabled_ = true;
  bool awoken_ = false;
  bool startQueued_ = false;
  bool destroyRequested_ = false;
  bool destroyed_ = false;
  ClassId classId_ = 0;            // its own class, set when attached
  std::uint64_t attachOrder_ = 0;  // scene-wide, rising: orders the scene's per-class lists
  Object* object_ = nullptr;
};

}  // namespace engine
