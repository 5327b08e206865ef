#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/component_index.h"
#include "engine/core/math.h"
#include "engine/core/template.h"

namespace engine {

class Component;
class Object;
class World;

// Builds a copy of a template as a switched-off root object and reports whether the template
// itself is active; the scene then names, poses and activates the copy. Installed by the content
// loader.
using TemplateFactory = std::function<Object*(class Scene&, const Template&, bool& activeAfter)>;

// The live objects of the world, in creation order, and the operations the game uses on them.
class Scene {
 public:
  explicit Scene(World& world);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  World& world() const { return world_; }
  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  void setIdentity(std::string name, int buildIndex);
  // Free-form settings of the loaded scene file (fog, navigation, lighting) for the systems.
  const nlohmann::json& settings() const { return settings_; }
  void setSettings(nlohmann::json s) { settings_ = std::move(s); }

  // A new active object, at the root or under `parent`.
  Object* createObject(std::string name, Object* parent = nullptr);

  // Active objects only, oldest first.
  Object* find(std::string_view name) const;
  Object* findWithTag(std::string_view tag) const;
  std::vector<Object*> findAllWithTag(std::string_view tag) const;
  // By absolute path "Root/Child/Leaf", active or not. Fails (nullptr) if the path is ambiguous
  // and `ambiguous` is given, it is set.
  Object* findPath(std::string_view path, bool* ambiguous = nullptr) const;
  // Every component that is a T, oldest object first; on inactive objects too if asked. The
  // scene keeps a list per class asked for, so this costs the number of T, not of objects.
  template <class T>
  std::vector<T*> findComponents(bool includeInactive = false) const;

  // A copy of the template at the pose, named template name + "(Clone)", at the scene root.
  Object* instantiate(const Template& original, vec3 position, quat rotation);
  void setTemplateFactory(TemplateFactory f) { templateFactory_ = std::move(f); }
  bool hasTemplateFactory() const { return bool(templateFactory_); }

  // Removal happens at the end of the frame; destroying something missing does nothing.
  void destroy(Object* object);
  void destroy(Object* object, float delay);
  void destroy(Component* component);

  const std::vector<std::shared_ptr<Object>>& objects() const { return objects_; }
  std::vector<Object*> roots() const;
  std::size_t liveObjectCount() const { return objects_.size(); }

  // Called by the world at the end of every frame.
  void flushDestroyed();
  // Destroys every object not marked persistent, at once (scene change).
  void clearForLoad();
  // The newest copy of a persistent object wins: every earlier persistent object that `sameObject`
  // calls a copy of `newest` is destroyed (at the end of the frame; found by nobody from now on).
  // The newest copy is the one the scene just loaded wired its references to, and it starts from
  // its file and the stored settings, so a second visit to a scene is the same as the first.
  void replaceSurvivors(const Object& newest, const std::function<bool(const Object&)>& sameObject);

 private:
  friend class Object;
  void registerComponent(Component* c);
  void destroyNow(Object* o);

  World& world_;
  std::string name_;
  int buildIndex_ = -1;
  nlohmann::json settings_ = nlohmann::json::object();
  std::uint64_t nextId_ = 1;
  std::vector<std::shared_ptr<Object>> objects_;
  std::vector<Object*> pendingObjects_;
  std::vector<Component*> pendingComponents_;
  bool componentsDirty_ = false;
  std::uint64_t nextAttachOrder_ = 1;
  mutable ComponentIndex byClass_;
  TemplateFactory templateFactory_;
};

}  // namespace engine

#include "engine/core/object.h"

namespace engine {
template <class T>
std::vector<T*> Scene::findComponents(bool includeInactive) const {
  std::vector<T*> out;
  if constexpr (std::is_base_of_v<Component, T>) {
    for (Component* c : byClass_.of(componentQueryId<T>(), objects_)) {
      T* t = static_cast<T*>(c);
      if (!Object::isGone(*t) && (includeInactive || t->object().activeInHierarchy())) out.push_back(t);
    }
  } else {
    for (auto& o : objects_) {
      if (!includeInactive && !o->activeInHierarchy()) continue;
      for (auto* t : o->getComponents<T>()) out.push_back(t);
    }
  }
  return out;
}
}  // namespace engine
