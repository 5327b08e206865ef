/*
 * Keeps one ordered list of component pointers per queried class. of() fills a list by walking the
 * scene once; from then on attached() inserts into it and dropDestroyed() erases from it, so the
 * lists stay right only if both are called. The pointers own nothing.
 */
#include "engine/core/component_index.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {

bool ComponentIndex::isA(const Component& c, ClassId query) {
  return c.classId_ == query || component_kind::isBaseOf(query, c.classId_, c);
}

bool ComponentIndex::before(const Component* a, const Component* b) {
  std::uint64_t oa = a->object().id(), ob = b->object().id();
  return oa != ob ? oa < ob : a->attachOrder_ < b->attachOrder_;
}

const std::vector<Component*>& ComponentIndex::of(ClassId query, const std::vector<std::shared_ptr<Object>>& objects) {
  // Growing lists_ may move the lists, so a reference returned earlier must not be held across the
  // first request for a new class.
  if (tracked_.size() <= query) {
    tracked_.resize(query + 1, false);
    lists_.resize(query + 1);
  }
  auto& list = lists_[query];
  if (!tracked_[query]) {
    tracked_[query] = true;
    trackedIds_.push_back(query);
    // Nothing is sorted here: objects must already be in ascending id order, or the binary search
    // in attached() fails.
    for (auto& o : objects)
      for (auto& c : o->components())
        if (!c->destroyed_ && isA(*c, query)) list.push_back(c.get());
  }
  return list;
}

void ComponentIndex::attached(Component& c) {
  for (ClassId id : trackedIds_) {
    if (!isA(c, id)) continue;
    auto& list = lists_[id];
    // Nearly always the newest; a component added to an older object goes in its object's place.
    if (list.empty() || before(list.back(), &c))
      list.push_back(&c);
    else
      list.insert(std::upper_bound(list.begin(), list.end(), &c, before), &c);
  }
}

void ComponentIndex::dropDestroyed() {
  for (ClassId id : trackedIds_) std::erase_if(lists_[id], [](const Component* c) { return c->destroyed_; });
}

}  // namespace engine
