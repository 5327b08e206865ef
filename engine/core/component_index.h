#pragma once
// The scene's components of each class someone has asked for, in creation order, so that a
// system's per-frame findComponents<T> visits the few components of that class instead of every
// object in the scene. A class's list is built on its first request and kept up to date from then
// on: components join when attached and leave when their destruction is flushed. Activation is
// not part of the list; the caller reads it, so enabling or disabling costs nothing here.
#include <memory>
#include <vector>

#include "engine/core/class_id.h"

namespace engine {

class Component;
class Object;

class ComponentIndex {
 public:
  // The components that are a `query` (derived classes included), oldest object first and, within
  // an object, in the order they were added: the order a walk over the scene would give.
  // Destroyed components stay until the end of the frame; callers skip them.
  const std::vector<Component*>& of(ClassId query, const std::vector<std::shared_ptr<Object>>& objects);
  // A component was just added to a live object.
  void attached(Component& c);
  // Drops the components whose destruction has been carried out, before they are freed.
  void dropDestroyed();

 private:
  static bool isA(const Component& c, ClassId query);
  static bool before(const Component* a, const Component* b);

  std::vector<std::vector<Component*>> lists_;  // by query id
  std::vector<bool> tracked_;                   // by query id
  std::vector<ClassId> trackedIds_;             // the ids asked for, for attached()
};

}  // namespace engine
