/*
 * Ties a component to its surroundings: lookups, instantiate and destroy go to the scene,
 * sequences and delayed calls to the world. Its own logic is the live state, which refreshLive()
 * derives from the component's flags and its object's activity, and the calling of methods by name
 * through fields().
 */
#include "engine/core/component.h"

#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace engine {

World& Component::world() const { return object_->world(); }
Time& Component::time() const { return world().time(); }
Random& Component::random() const { return world().random(); }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  refreshLive();
}

// Acts only when the derived state flips, so repeated calls are harmless. The null test on object_
// lets it run before the component is attached.
void Component::refreshLive() {
  bool should = enabled_ && !destroyed_ && object_ && object_->activeInHierarchy();
  if (should == live_) return;
  // Set before the callbacks, so a nested setEnabled() from onEnable compares against the new
  // state.
  live_ = should;
  if (should) {
    world().guard(this, "onEnable", [&] { onEnable(); });
    // Tested again because onEnable may have disabled the component; started_ is then still false,
    // and the next enable queues the start.
    if (live_ && !started_) world().queueStart(this);
  } else {
    world().sequences().stopAll(this);
    world().guard(this, "onDisable", [&] { onDisable(); });
  }
}

Object* Component::find(std::string_view name) const { return scene().find(name); }
Object* Component::findWithTag(std::string_view tag) const { return scene().findWithTag(tag); }
std::vector<Object*> Component::findAllWithTag(std::string_view tag) const { return scene().findAllWithTag(tag); }
Object* Component::instantiate(const Template& t, vec3 p, quat r) const { return scene().instantiate(t, p, r); }
void Component::destroy(Object* o) const { scene().destroy(o); }
void Component::destroy(Object* o, float delay) const { scene().destroy(o, delay); }
void Component::destroy(Component* c) const { scene().destroy(c); }

SequenceHandle Component::startSequence(Sequence sequence) {
  return world().sequences().start(this, std::move(sequence));
}
void Component::stopSequence(const SequenceHandle& handle) { world().sequences().stop(handle); }
void Component::stopAllSequences() { world().sequences().stopAll(this); }

void Component::invoke(float delay, std::function<void()> fn) {
  // The weak pointer ties the call to this component without keeping it alive. shared_from_this()
  // throws unless a shared_ptr owns the component.
  world().invoke(delay, std::move(fn), std::weak_ptr<void>(shared_from_this()));
}

namespace {
// Finds one listed method by name.
class MethodFinder final : public Fields {
 public:
  explicit MethodFinder(std::string_view name) : Fields(Mode::Methods), name_(name) {}
  void visitMethod(const char* name, const std::function<void()>& fn) override {
    // The first method listed under a name wins. It is copied because the reference may not
    // outlive the visit.
    if (!found && name_ == name) found = fn;
  }
  std::function<void()> found;

 private:
  std::string_view name_;
};
}  // namespace

bool Component::callMethod(std::string_view method) {
  MethodFinder finder(method);
  fields(finder);
  if (!finder.found) return false;
  // Runs after the listing is finished. The true below means the method was found, not that it
  // succeeded.
  world().guard(this, "method", finder.found);
  return true;
}

}  // namespace engine
