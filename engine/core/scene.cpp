/*
 * Owns the scene's objects and handles their creation, lookup, cloning and deferred destruction.
 * destroy only marks and queues its target; flushDestroyed later runs the callbacks, repeats until
 * both queues are empty, and then erases what was destroyed. Until that erasure the plain pointers
 * in the queues and in the hierarchy still point at existing objects. Delayed destruction and
 * scene loads feed the same queues.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"

namespace engine {

Scene::Scene(World& world) : world_(world) {}

Scene::~Scene() {
  // Teardown without callbacks: the world is going away.
  objects_.clear();
}

void Scene::setIdentity(std::string name, int buildIndex) {
  name_ = std::move(name);
  buildIndex_ = buildIndex;
}

void Scene::registerComponent(Component* c) {
  // Numbered before byClass_ and the world receive the component, so both can read its order.
  c->attachOrder_ = nextAttachOrder_++;
  byClass_.attached(*c);
  world_.registerComponent(c);
}

Object* Scene::createObject(std::string name, Object* parent) {
  auto o = makePooled<Object>(objectMemory(), *this, std::move(name), nextId_++);
  Object* raw = o.get();
  objects_.push_back(std::move(o));
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(raw);
  }
  // A new object starts inactive and without components, so this only settles the flag that attach
  // later checks to decide whether to awake a component at once.
  raw->refreshHierarchy(parent ? parent->activeInHierarchy() : true);
  return raw;
}

// The first match in list order wins. An object queued for destruction can still be found until
// the flush switches it off.
Object* Scene::find(std::string_view name) const {
  for (auto& o : objects_)
    if (o->activeInHierarchy_ && o->name_ == name) return o.get();
  return nullptr;
}

Object* Scene::findWithTag(std::string_view tag) const {
  for (auto& o : objects_)
    if (o->activeInHierarchy_ && o->tag_ == tag) return o.get();
  return nullptr;
}

std::vector<Object*> Scene::findAllWithTag(std::string_view tag) const {
  std::vector<Object*> out;
  for (auto& o : objects_)
    if (o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o.get());
  return out;
}

// Two roots may share a name as long as just one of them leads to the rest of the path; a second
// hit gives nullptr and sets the flag. Duplicates below one root are not reported, as findChild
// takes the first.
Object* Scene::findPath(std::string_view path, bool* ambiguous) const {
  if (ambiguous) *ambiguous = false;
  auto slash = path.find('/');
  std::string_view rootName = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  Object* found = nullptr;
  for (auto& o : objects_) {
    if (o->parent_ || o->destroyRequested_ || o->name_ != rootName) continue;
    Object* hit = rest.empty() ? o.get() : o->findChild(rest);
    if (!hit) continue;
    if (found) {
      if (ambiguous) *ambiguous = true;
      return nullptr;
    }
    found = hit;
  }
  return found;
}

Object* Scene::instantiate(const Template& original, vec3 position, quat rotation) {
  if (original.empty()) throw MissingReference("instantiate: the template is not set");
  if (!templateFactory_) throw std::logic_error("instantiate: no template factory installed");
  bool wanted = true;
  Object* copy = templateFactory_(*this, original, wanted);
  if (!copy) throw MissingReference("instantiate: no template '" + original.prefab + "'");
  copy->setName(copy->name() + "(Clone)");
  copy->transform().setPositionAndRotation(position, rotation);
  // Activation comes last, so if the factory leaves the copy inactive, its components awake with
  // the final name and pose.
  copy->setActive(wanted);
  return copy;
}

void Scene::destroy(Object* object) {
  if (!object || object->destroyRequested_) return;
  pendingObjects_.push_back(object);
  // Marked now so a second destroy in the same frame is a no-op; it keeps working until the end
  // of the frame, like every deferred removal.
  object->destroyRequested_ = true;
}

void Scene::destroy(Object* object, float delay) {
  if (!object) return;
  if (delay <= 0) {
    destroy(object);
    return;
  }
  // The object may be destroyed by other means before the delay ends; the weak pointer then makes
  // the call do nothing. The scene is captured as a plain pointer and has to exist when the call
  // fires.
  std::weak_ptr<Object> weak = object->shared_from_this();
  world_.invoke(delay, [this, weak] {
    if (auto o = weak.lock()) destroy(o.get());
  });
}

void Scene::destroy(Component* component) {
  if (!component || component->destroyRequested_) return;
  component->destroyRequested_ = true;
  pendingComponents_.push_back(component);
}

void Scene::destroyNow(Object* o) {
  // Switch off first (onDisable, sequences stop, systems let go), then onDestroy, children first.
  auto kids = o->children_;
  // Each child is taken down completely before this object is switched off. The list is a copy
  // because detachFromParent removes the child from o->children_.
  for (Object* c : kids) destroyNow(c);
  // With this set, a setActive(true) from a callback cannot switch the object on again. Children
  // reached only through their parent are marked here for the first time.
  o->destroyRequested_ = true;
  o->refreshHierarchy(false);
  for (auto& c : o->components_) {
    if (c->destroyed_) continue;
    // A component that never awoke gets no onDestroy.
    if (c->awoken_) world_.guard(c.get(), "onDestroy", [&] { c->onDestroy(); });
    c->destroyed_ = true;
    c->live_ = false;
  }
  // Raised even for an object without components, because flushDestroyed erases objects only when
  // this flag is set.
  componentsDirty_ = true;
  o->detachFromParent();
}

void Scene::flushDestroyed() {
  bool any = !pendingObjects_.empty() || !pendingComponents_.empty();
  if (!any) return;
  // Destruction callbacks may destroy more; keep going until nothing is pending.
  while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
    // Callbacks may queue more while this batch is walked, so the batch moves to a local and new
    // entries wait for the next round.
    auto comps = std::move(pendingComponents_);
    pendingComponents_.clear();
    for (Component* c : comps) {
      if (c->destroyed_) continue;
      // Marked before its callbacks, so getComponent no longer returns it from within them;
      // destroyNow marks its components after onDestroy instead.
      c->destroyed_ = true;
      bool wasLive = c->live_;
      c->live_ = false;
      if (wasLive) {
        world_.sequences().stopAll(c);
        world_.guard(c, "onDisable", [&] { c->onDisable(); });
      }
      if (c->awoken_) world_.guard(c, "onDestroy", [&] { c->onDestroy(); });
      componentsDirty_ = true;
    }
    auto objs = std::move(pendingObjects_);
    pendingObjects_.clear();
    // A child queued after its parent gets here twice. The second pass finds its components
    // destroyed and its parent link gone, so no callback repeats.
    for (Object* o : objs) destroyNow(o);
  }
  if (!componentsDirty_) return;
  componentsDirty_ = false;
  // The world and the class index were given plain pointers, so they let go before the owning
  // pointers below are released.
  world_.forgetDestroyedComponents();
  byClass_.dropDestroyed();
  for (auto& o : objects_)
    std::erase_if(o->components_, [](const std::shared_ptr<Component>& c) { return c->destroyed_; });
  // Everything marked has been through destroyNow by now.
  std::erase_if(objects_, [](const std::shared_ptr<Object>& o) { return o->destroyRequested_; });
}

// Only roots are queued, since destroyNow takes their children along; a persistent flag on a child
// does not save it, and children of a persistent root stay.
void Scene::clearForLoad() {
  for (auto& o : objects_)
    if (!o->parent_ && !o->persistent_) {
      pendingObjects_.push_back(o.get());
      o->destroyRequested_ = true;
    }
  flushDestroyed();
}

// Ids grow with each created object, so a smaller id means an older copy. The older copies are
// only queued here and remain until the next flush.
void Scene::replaceSurvivors(const Object& newest, const std::function<bool(const Object&)>& sameObject) {
  std::vector<Object*> earlier;
  for (auto& o : objects_)
    if (o.get() != &newest && o->persistent_ && !o->destroyRequested_ && o->id() < newest.id() && sameObject(*o))
      earlier.push_back(o.get());
  for (Object* o : earlier) destroy(o);
}

std::vector<Object*> Scene::roots() const {
  std::vector<Object*> out;
  for (auto& o : objects_)
    if (!o->parent_ && !o->destroyRequested_) out.push_back(o.get());
  return out;
}

}  // namespace engine
