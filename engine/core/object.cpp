/*
 * Keeps an object's links in the hierarchy and its effective activity, which combines its own
 * switch, its parent's effective state and whether destruction was requested. setActive and
 * setParent both end in refreshHierarchy, which stores the new state and passes a change on to the
 * components, then to the children. A component awakes either when it is attached to an active
 * object or when its object first becomes active. Components are held by shared pointer, while
 * parent and children are plain pointers.
 */
#include "engine/core/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace engine {

Object::Object(Scene& scene, std::string name, std::uint64_t id) : scene_(scene), name_(std::move(name)), id_(id) {}

Object::~Object() = default;

World& Object::world() const { return scene_.world(); }

void Object::setLayer(int layer) {
  if (layer < 0 || layer > 31) throw std::out_of_range("layer must be 0..31, got " + std::to_string(layer));
  layer_ = layer;
}

bool Object::isGone(const Component& c) { return c.destroyed_; }

bool Object::holds(const Component& c, ClassId query) {
  if (c.destroyed_) return false;
  return c.classId_ == query || component_kind::isBaseOf(query, c.classId_, c);
}

void Object::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  refreshHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void Object::refreshHierarchy(bool parentActive) {
  bool now = parentActive && activeSelf_ && !destroyRequested_;
  // Children depend on their parent only through this flag, so an unchanged value ends the walk:
  // setActive(true) under an inactive parent calls nothing.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Callbacks may add or remove components and children: walk copies.
  auto comps = components_;
  for (auto& c : comps) {
    if (c->destroyed_) continue;
    if (now && !c->awoken_) {
      // Set before the call, so an awake that toggles its own object cannot be awoken a second
      // time by the nested refresh.
      c->awoken_ = true;
      world().guard(c.get(), "awake", [&] { c->awake(); });
      if (!activeInHierarchy_) return;  // awake switched its own object off again
    }
    c->refreshLive();
  }
  auto kids = children_;
  // A callback may have moved a child out of the copied list; setParent has refreshed it under its
  // new parent, so it is skipped here.
  for (Object* child : kids)
    if (child->parent_ == this) child->refreshHierarchy(activeInHierarchy_);
}

Component* Object::attach(std::shared_ptr<Component> component) {
  Component* raw = component.get();
  raw->object_ = this;
  // typeid of the dereferenced pointer gives the dynamic type, so a component passed in as
  // Component still gets its own class id.
  raw->classId_ = classIdOf(typeid(*raw));
  components_.push_back(std::move(component));
  scene_.registerComponent(raw);
  if (activeInHierarchy_) {
    raw->awoken_ = true;
    world().guard(raw, "awake", [&] { raw->awake(); });
    raw->refreshLive();
  }
  return raw;
}

Component* Object::getComponent(std::string_view typeName) const {
  for (auto& c : components_)
    if (!c->destroyed_ && typeName == c->typeName()) return c.get();
  return nullptr;
}

bool Object::sendMessage(std::string_view method) {
  bool any = false;
  // The copied shared pointers keep the loop valid and each component alive while the called
  // methods attach others.
  auto comps = components_;
  for (auto& c : comps)
    if (!c->destroyed_ && c->callMethod(method)) any = true;
  return any;
}

void Object::detachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

void Object::setParent(Object* parent, bool keepWorldPose) {
  if (parent == parent_) return;
  // The walk starts at the new parent itself, so parenting an object to itself is refused too. A
  // cycle would make root() and path() loop forever.
  for (Object* p = parent; p; p = p->parent_)
    if (p == this) throw std::invalid_argument("cannot parent '" + name_ + "' under its own descendant");
  // The world pose has to be read before relinking, while the old parent still determines it.
  vec3 worldPos = transform_.position();
  quat worldRot = transform_.rotation();
  vec3 worldScale = transform_.lossyScale();
  detachFromParent();
  parent_ = parent;
  if (parent) parent->children_.push_back(this);
  if (keepWorldPose) {
    transform_.setPosition(worldPos);
    transform_.setRotation(worldRot);
    vec3 parentScale = parent ? parent->transform_.lossyScale() : vec3(1.0f);
    // Per axis, a world scale of 2 under a parent scale of 4 gives a local 0.5; the floor avoids
    // dividing by a zero parent scale.
    transform_.setLocalScale(worldScale / glm::max(parentScale, vec3(1e-6f)));
  } else {
    transform_.touch();
  }
  refreshHierarchy(parent ? parent->activeInHierarchy_ : true);
}

Object* Object::findChild(std::string_view path) const {
  const Object* at = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Object* next = nullptr;
    // The first match among siblings wins, with no backtracking: given two children "A", "A/B" is
    // searched only in the first.
    for (Object* c : at->children_)
      if (c->name_ == part && !c->destroyRequested_) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    at = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Object*>(at);
}

std::string Object::path() const {
  std::string p = name_;
  for (Object* a = parent_; a; a = a->parent_) p = a->name_ + "/" + p;
  return p;
}

Object* Object::root() {
  Object* r = this;
  while (r->parent_) r = r->parent_;
  return r;
}

}  // namespace engine
