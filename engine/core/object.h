#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component_kind.h"
#include "engine/core/pool.h"
#include "engine/core/transform.h"

namespace engine {

class Component;
class Scene;
class World;

// A scene object: name, tag, layer, activation, a place in the hierarchy, a pose, components.
// Objects are created and destroyed through their Scene.
class Object : public std::enable_shared_from_this<Object> {
 public:
  static constexpr const char* kUntagged = "Untagged";

  Object(Scene& scene, std::string name, std::uint64_t id);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer);  // 0..31; anything else throws std::out_of_range

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  // Survives scene loads (root objects only; a child goes with its root).
  bool persistent() const { return persistent_; }
  void setPersistent(bool p) { persistent_ = p; }
  // Where the object was built from (scene file and place in it); empty for objects made in code.
  // Two persistent objects of one origin are copies of one object (Scene::replaceSurvivors).
  const std::string& origin() const { return origin_; }
  void setOrigin(std::string origin) { origin_ = std::move(origin); }

  Object* parent() const { return parent_; }
  const std::vector<Object*>& children() const { return children_; }
  // Moves the object under `parent` (nullptr = scene root). With keepWorldPose the object stays
  // where it is in the world; otherwise its local pose is kept.
  void setParent(Object* parent, bool keepWorldPose = true);
  // A descendant by relative path "Child/Grandchild"; inactive ones included.
  Object* findChild(std::string_view path) const;
  // Absolute path from the scene root, names joined by '/'.
  std::string path() const;
  Object* root();

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  template <class T, class... Args>
  T* addComponent(Args&&... args) {
    auto c = makePooled<T>(componentMemory(), std::forward<Args>(args)...);
    T* raw = c.get();
    attach(std::move(c));
    return raw;
  }
  // Adds an already constructed component (the registry and the scene loader use this).
  Component* attach(std::shared_ptr<Component> component);

  // By class, base classes included; destroyed components are skipped.
  template <class T>
  T* getComponent() const {
    if constexpr (std::is_base_of_v<Component, T>) {
      const ClassId id = componentQueryId<T>();
      for (auto& c : components_)
        if (holds(*c, id)) return static_cast<T*>(c.get());
    } else {
      // Interfaces that are not components: rare, off the frame's hot paths.
      for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !isGone(*c)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    if constexpr (std::is_base_of_v<Component, T>) {
      const ClassId id = componentQueryId<T>();
      for (auto& c : components_)
        if (holds(*c, id)) out.push_back(static_cast<T*>(c.get()));
    } else {
      for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !isGone(*c)) out.push_back(t);
    }
    return out;
  }
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (auto* t = getComponent<T>()) return t;
    for (Object* child : children_) {
      if (!includeInactive && !child->activeInHierarchy()) continue;
      if (auto* t = child->getComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = true) const {
    for (auto* t : getComponents<T>()) out.push_back(t);
    for (Object* child : children_)
      if (includeInactive || child->activeInHierarchy()) child->getComponentsInChildren(out, includeInactive);
  }
  // By the component's registered type name.
  Component* getComponent(std::string_view typeName) const;
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

  // Calls the method of that name on every component that lists it (animation events, buttons).
  bool sendMessage(std::string_view method);

  Scene& scene() const { return scene_; }
  World& world() const;
  std::uint64_t id() const { return id_; }
  bool destroyRequested() const { return destroyRequested_; }

 private:
  friend class Scene;
  friend class Transform;
  static bool isGone(const Component& c);
  // Not destroyed, and of the class `query` or one derived from it.
  static bool holds(const Component& c, ClassId query);
  void refreshHierarchy(bool parentActive);
  void detachFromParent();

  Scene& scene_;
  std::string name_;
  std::string tag_ = kUntagged;
  std::string origin_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool persistent_ = false;
  bool destroyRequested_ = false;
  std::uint64_t id_;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::shared_ptr<Component>> components_;
  Transform transform_{*this};
};

}  // namespace engine
