/*
 * Builds scene objects from JSON descriptions in two passes. Reader layers each description over
 * its prefab into a tree of ObjNode, checking keys, types and limits; Builder then creates objects
 * and components from that tree and fills the fields. References between objects are queued while
 * fields are set and looked up once the objects exist, and roots stay inactive until then. Field
 * values carry the Source they were written at, so an error found late still names its file and
 * place. buildSceneFile() handles a whole file, buildObject() a single description.
 */
#include "engine/io/scene_file.h"

#include <cstdint>
#include <memory>
#include <set>

#include "engine/core/assert.h"
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/registry.h"
#include "engine/core/scene.h"
#include "engine/io/prefab_library.h"

namespace engine {

using nlohmann::json;

namespace {

struct ObjNode;

// Where a value was written: file, JSON location, and the prefab instance "~" means there.
struct Source {
  std::string file;
  std::string pointer;
  // Borrowed pointer to the node the prefab was applied to, null for text outside a prefab file.
  // The node has to outlive the Builder's lookups.
  const ObjNode* refRoot = nullptr;
};

// The JSON is kept raw until the component exists; setField() converts it in Builder::build().
struct FieldValue {
  std::string name;
  json value;
  Source source;
};

struct ComponentNode {
  std::string type;
  bool enabled = true;
  Source source;
  std::vector<FieldValue> fields;
};

struct ObjNode {
  std::string name;
  bool named = false;
  std::string tag = Object::kUntagged;
  int layer = 0;
  bool active = true;
  bool persistent = false;
  vec3 position{0.0f};
  quat rotation{1, 0, 0, 0};
  vec3 scale{1.0f};
  Source source;
  std::vector<ComponentNode> components;
  // Held by pointer so that a node keeps its address while the list grows; Source::refRoot and the
  // merge set for children point at nodes.
  std::vector<std::unique_ptr<ObjNode>> children;
  Object* built = nullptr;
};

struct Deferred {
  std::string path;
  Source source;
  std::string objectPath;
  std::function<void(Object*)> assign;
};

std::string located(const Source& at, const std::string& objectPath, const std::string& message) {
  std::string where = at.file + ": at " + (at.pointer.empty() ? std::string("/") : at.pointer);
  if (!objectPath.empty()) where += " (object '" + objectPath + "')";
  return where + ": " + message;
}

[[noreturn]] void fail(const Source& at, const std::string& objectPath, const std::string& message) {
  throw SceneFileError(located(at, objectPath, message));
}

std::string joinPath(const std::string& parent, const std::string& name) {
  return parent.empty() ? name : parent + "/" + name;
}

// Reading recurses once per level of children, and printing or copying a value once per level
// of nesting, so both are bounded. The house nests children 5 deep and its deepest value (an
// animation clip) 6 levels; the limits are far above what any scene needs.
constexpr int kMaxChildLevels = 64;
constexpr int kMaxValueLevels = 32;

class Reader {
 public:
  explicit Reader(PrefabLibrary& prefabs) : prefabs_(prefabs) {}

  // Layers a description (and, first, its prefab) onto `node`.
  void apply(ObjNode& node, const json& desc, const Source& at, const std::string& parentPath, int depth) {
    // Counts prefabs within prefabs, not children: a child is read with its parent's depth and
    // only a prefab adds 1. Depth 16 still passes and 17 fails, which ends a prefab that contains
    // itself directly or through a child.
    if (depth > 16) fail(at, parentPath, "prefabs nest too deep (a prefab that includes itself?)");
    if (!desc.is_object())
      fail(at, parentPath, "an object description must be a JSON object, got " + jsonExcerpt(desc));
    static const std::set<std::string> known = {"name",     "prefab",   "tag",   "layer",      "active",  "persistent",
                                                "position", "rotation", "scale", "components", "children"};
    for (auto& [key, value] : desc.items())
      if (!known.count(key)) fail(sub(at, key), parentPath, "unknown key '" + key + "'");

    // The prefab goes first, so the keys read below overwrite its values and absent keys leave
    // them.
    if (auto it = desc.find("prefab"); it != desc.end()) {
      if (!it->is_string()) fail(sub(at, "prefab"), parentPath, "expected a prefab name");
      std::string prefab = it->get<std::string>();
      const json* prefabDesc = nullptr;
      try {
        prefabDesc = &prefabs_.get(prefab);
      } catch (const SceneFileError& e) {
        fail(sub(at, "prefab"), parentPath, e.what());
      }
      // Locations start afresh in the prefab's file, and "~" in it means this node. A prefab based
      // on another fills the same node, so both share one root.
      apply(node, *prefabDesc, Source{prefabs_.fileName(prefab), "", &node}, parentPath, depth + 1);
    }

    if (auto it = desc.find("name"); it != desc.end()) {
      if (!it->is_string() || it->get<std::string>().empty())
        fail(sub(at, "name"), parentPath, "expected a non-empty name");
      node.name = it->get<std::string>();
      node.named = true;
    }
    // This also runs for the prefab's own description, so a prefab has to supply a name itself or
    // through its own prefab, even if the description using it gives another.
    if (!node.named) fail(at, parentPath, "object has no name");
    std::string path = joinPath(parentPath, node.name);
    node.source = at;

    if (auto it = desc.find("tag"); it != desc.end()) {
      if (!it->is_string()) fail(sub(at, "tag"), path, "expected a tag string");
      node.tag = it->get<std::string>();
    }
    if (auto it = desc.find("layer"); it != desc.end()) {
      // Compared at full width before the conversion to int: 4294967297 would otherwise be cut to
      // 1 and pass.
      bool inRange = it->is_number_integer() &&
                     (it->is_number_unsigned() ? it->get<std::uint64_t>() <= 31
                                               : it->get<std::int64_t>() >= 0 && it->get<std::int64_t>() <= 31);
      if (!inRange) fail(sub(at, "layer"), path, "expected a layer 0..31, got " + jsonExcerpt(*it));
      node.layer = it->get<int>();
    }
    readBool(desc, "active", node.active, at, path);
    readBool(desc, "persistent", node.persistent, at, path);
    readValue(desc, "position", node.position, at, path);
    readValue(desc, "rotation", node.rotation, at, path);
    if (auto it = desc.find("scale"); it != desc.end()) {
      if (it->is_number()) {
        float s = 1;
        readValue(desc, "scale", s, at, path);
        node.scale = vec3(s);
      } else {
        readValue(desc, "scale", node.scale, at, path);
      }
    }

    if (auto it = desc.find("components"); it != desc.end()) {
      Source listAt = sub(at, "components");
      if (!it->is_array()) fail(listAt, path, "expected a list of components");
      // Holds the components this list has already used, so that two entries of one type refine
      // the prefab's first and second of that type, and a third is added as new.
      std::set<std::size_t> merged;  // indices: the list grows
      for (std::size_t i = 0; i < it->size(); ++i) applyComponent(node, (*it)[i], sub(listAt, i), path, merged);
    }
    if (auto it = desc.find("children"); it != desc.end()) {
      Source listAt = sub(at, "children");
      if (!it->is_array()) fail(listAt, path, "expected a list of children");
      // childLevel_ is 0 at a root's list, so 64 levels are allowed and the 65th is refused. An
      // empty list is let through at the limit because it adds no level.
      if (!it->empty() && childLevel_ >= kMaxChildLevels)
        fail(listAt, path, "children nest deeper than " + std::to_string(kMaxChildLevels) + " levels");
      ++childLevel_;
      // Nodes already taken by this list: siblings of the same name become separate children
      // instead of folding into one.
      std::set<const ObjNode*> merged;
      for (std::size_t i = 0; i < it->size(); ++i) {
        const json& childDesc = (*it)[i];
        Source childAt = sub(listAt, i);
        ObjNode* target = nullptr;
        // A child without its own prefab that names an existing child refines that child.
        if (childDesc.is_object() && !childDesc.contains("prefab") && childDesc.contains("name")) {
          for (auto& c : node.children)
            if (c->name == childDesc["name"] && !merged.count(c.get())) {
              target = c.get();
              break;
            }
        }
        if (!target) {
          node.children.push_back(std::make_unique<ObjNode>());
          target = node.children.back().get();
        }
        merged.insert(target);
        // childAt keeps the refRoot of the text being read, so a scene entry that refines a
        // prefab's child cannot use "~", while an entry in the prefab file can.
        apply(*target, childDesc, childAt, path, depth);
      }
      --childLevel_;  // not restored on a throw: the load is over then
    }
  }

 private:
  static Source sub(const Source& at, const std::string& key) { return {at.file, at.pointer + "/" + key, at.refRoot}; }
  static Source sub(const Source& at, std::size_t index) { return sub(at, std::to_string(index)); }

  // An absent key leaves out as it is, which is what lets a default or a prefab's value show
  // through.
  template <class T>
  void readValue(const json& desc, const char* key, T& out, const Source& at, const std::string& path) {
    auto it = desc.find(key);
    if (it == desc.end()) return;
    NoReferences none(key);
    try {
      FieldCodec<T>::fromJson(*it, out, none);
    } catch (const FieldError& e) {
      fail(sub(at, key), path, std::string(key) + ": " + e.what());
    }
  }

  void readBool(const json& desc, const char* key, bool& out, const Source& at, const std::string& path) {
    readValue(desc, key, out, at, path);
  }

  void applyComponent(ObjNode& node, const json& entry, const Source& at, const std::string& path,
                      std::set<std::size_t>& merged) {
    if (!entry.is_object()) fail(at, path, "a component must be a JSON object");
    auto type = entry.find("type");
    if (type == entry.end() || !type->is_string()) fail(at, path, "component without a \"type\"");
    std::string typeName = type->get<std::string>();
    // An index equal to the size stands for no match. The component is then added, with its type
    // checked here, before any object is built from this description.
    std::size_t index = node.components.size();
    for (std::size_t k = 0; k < node.components.size(); ++k)
      if (node.components[k].type == typeName && !merged.count(k)) {
        index = k;
        break;
      }
    if (index == node.components.size()) {
      if (!componentRegistry().has(typeName)) fail(sub(at, "type"), path, "unknown component '" + typeName + "'");
      node.components.push_back(ComponentNode{typeName, true, at, {}});
    }
    merged.insert(index);
    // Taken after the push_back above, which may move the elements.
    ComponentNode* target = &node.components[index];
    for (auto& [key, value] : entry.items()) {
      if (key == "type") continue;
      if (key == "enabled") {
        if (!value.is_boolean()) fail(sub(at, key), path, "enabled: expected true or false");
        target->enabled = value.get<bool>();
        continue;
      }
      if (jsonNestsDeeperThan(value, kMaxValueLevels))
        fail(sub(at, key), path, key + ": the value nests deeper than " + std::to_string(kMaxValueLevels) + " levels");
      FieldValue fv{key, value, sub(at, key)};
      bool replaced = false;
      // A field written again is replaced whole, together with its source: a list from the prefab
      // is not merged with the new one.
      for (auto& existing : target->fields)
        if (existing.name == key) {
          existing = fv;
          replaced = true;
        }
      if (!replaced) target->fields.push_back(std::move(fv));
    }
  }

  PrefabLibrary& prefabs_;
  int childLevel_ = 0;  // levels of children above the object being read
};

// Resolves references once every object exists.
class Builder final : public FieldContext {
 public:
  explicit Builder(Scene& scene) : scene_(scene) {}

  // Creates a parent before its children. The enabled flag and the fields are set before attach(),
  // so a component has its values, apart from queued references, when it joins the object.
  Object* build(ObjNode& node, Object* parent, const std::string& parentPath) {
    std::string path = joinPath(parentPath, node.name);
    Object* o = scene_.createObject(node.name, parent);
    if (!parent)
      o->setActive(false);  // roots wait until every reference is resolved
    else
      o->setActive(node.active);
    node.built = o;
    o->setTag(node.tag);
    o->setLayer(node.layer);
    // The flag counts for a root only; on a child it is dropped.
    o->setPersistent(node.persistent && !parent);
    o->transform().setLocalPosition(node.position);
    o->transform().setLocalRotation(node.rotation);
    o->transform().setLocalScale(node.scale);
    for (auto& cn : node.components) {
      std::shared_ptr<Component> c = componentRegistry().create(cn.type);
      if (!c) fail(cn.source, path, "unknown component '" + cn.type + "'");
      c->setEnabled(cn.enabled);
      for (auto& fv : cn.fields) {
        // Read back by resolveObject(), which setField() can call through this context and which
        // is given no location of its own.
        current_ = {&fv.source, path};
        try {
          setField(*c, fv.name, fv.value, *this);
        } catch (const NoSuchField& e) {
          std::string known;
          for (auto& n : fieldNames(*c)) known += (known.empty() ? "" : ", ") + n;
          std::string message =
              std::string(e.what()) + (known.empty() ? " (it has no fields)" : " (fields: " + known + ")");
          throw UnknownField(located(fv.source, path, message), fv.source.file, path, cn.type, fv.name);
        } catch (const FieldError& e) {
          fail(fv.source, path, cn.type + "." + fv.name + ": " + e.what());
        }
      }
      o->attach(std::move(c));
    }
    for (auto& child : node.children) build(*child, o, path);
    return o;
  }

  void resolveObject(const std::string& path, std::function<void(Object*)> assign) override {
    LH_ASSERT(current_.source, "references are deferred only while a field value is being read");
    deferred_.push_back({path, *current_.source, current_.objectPath, std::move(assign)});
  }

  // Must run after the last build(), since a reference may name an object built later. It demands
  // exactly one match: none or several is an error.
  void resolveAll() {
    for (auto& d : deferred_) {
      std::vector<Object*> hits = lookup(d);
      if (hits.empty()) fail(d.source, d.objectPath, "reference '" + d.path + "' names no object");
      if (hits.size() > 1) fail(d.source, d.objectPath, "reference '" + d.path + "' names more than one object");
      try {
        d.assign(hits.front());
      } catch (const FieldError& e) {
        fail(d.source, d.objectPath, e.what());
      }
    }
    deferred_.clear();
  }

 private:
  // "House/Hall" gives two parts and an empty path none, which collect() takes as the starting
  // object itself.
  static std::vector<std::string> split(std::string_view path) {
    std::vector<std::string> parts;
    while (!path.empty()) {
      auto slash = path.find('/');
      parts.emplace_back(path.substr(0, slash));
      if (slash == std::string_view::npos) break;
      path.remove_prefix(slash + 1);
    }
    return parts;
  }

  // Follows each child whose name matches part i, not just the first, so that two objects with the
  // same path both land in out and resolveAll() can refuse the reference. Objects waiting for
  // destruction are passed over.
  static void collect(Object* at, const std::vector<std::string>& parts, std::size_t i, std::vector<Object*>& out) {
    if (i == parts.size()) {
      out.push_back(at);
      return;
    }
    for (Object* c : at->children())
      if (c->name() == parts[i] && !c->destroyRequested()) collect(c, parts, i + 1, out);
  }

  std::vector<Object*> lookup(const Deferred& d) const {
    std::vector<Object*> out;
    if (d.path == "~" || d.path.rfind("~/", 0) == 0) {
      if (!d.source.refRoot || !d.source.refRoot->built)
        fail(d.source, d.objectPath, "reference '" + d.path + "': '~' only means something inside a prefab");
      // For "~" nothing is left after the cut, and the prefab root itself is the hit; "~/Door"
      // searches its children for "Door".
      collect(d.source.refRoot->built, split(d.path.size() > 2 ? d.path.substr(2) : ""), 0, out);
      return out;
    }
    auto parts = split(d.path);
    if (parts.empty()) return out;
    // Starts from the roots of the whole scene, so a reference may name objects that were there
    // before this load.
    for (auto& o : scene_.objects())
      if (!o->parent() && !o->destroyRequested() && o->name() == parts[0]) collect(o.get(), parts, 1, out);
    return out;
  }

  struct Current {
    const Source* source = nullptr;
    std::string objectPath;
  };
  Scene& scene_;
  Current current_;
  std::vector<Deferred> deferred_;
};

}  // namespace

json buildSceneFile(Scene& scene, const json& file, const std::string& fileName, PrefabLibrary& prefabs) {
  Source top{fileName, "", nullptr};
  if (!file.is_object()) fail(top, "", "a scene file holds a JSON object with \"objects\"");
  for (auto& [key, value] : file.items())
    if (key != "objects" && key != "settings") fail({fileName, "/" + key, nullptr}, "", "unknown key '" + key + "'");
  json settings = file.value("settings", json::object());
  if (!settings.is_object()) fail({fileName, "/settings", nullptr}, "", "settings must be a JSON object");
  auto objects = file.find("objects");
  if (objects == file.end() || !objects->is_array()) fail(top, "", "expected a list \"objects\"");

  Reader reader(prefabs);
  std::vector<std::unique_ptr<ObjNode>> roots;
  // The whole file is read before anything is built, so a description refused by the Reader leaves
  // the scene as it was.
  for (std::size_t i = 0; i < objects->size(); ++i) {
    roots.push_back(std::make_unique<ObjNode>());
    reader.apply(*roots.back(), (*objects)[i], {fileName, "/objects/" + std::to_string(i), nullptr}, "", 0);
  }
  Builder builder(scene);
  for (std::size_t i = 0; i < roots.size(); ++i) {
    Object* built = builder.build(*roots[i], nullptr, "");
    // For the fourth entry this ends in "#/objects/3". Survivors are matched by it, so reordering
    // the list changes which old object gives way.
    built->setOrigin(fileName + "#/objects/" + std::to_string(i));
    // A survivor of an earlier load of this file gives way to its new copy before the references
    // resolve, so they find one object, the new one.
    if (built->persistent())
      scene.replaceSurvivors(*built, [built](const Object& o) { return o.origin() == built->origin(); });
  }
  builder.resolveAll();
  // Only now, with references in place, does a root take its own flag; children got theirs during
  // build().
  for (auto& r : roots) r->built->setActive(r->active);
  return settings;
}

// The object is returned inactive, with the state it should take in activeAfter, so the caller can
// finish setting it up before switching it on. activeAfter is left alone when this throws.
Object* buildObject(Scene& scene, const json& desc, const std::string& fileName, PrefabLibrary& prefabs,
                    bool& activeAfter) {
  Reader reader(prefabs);
  ObjNode root;
  reader.apply(root, desc, {fileName, "", nullptr}, "", 0);
  Builder builder(scene);
  try {
    builder.build(root, nullptr, "");
    builder.resolveAll();
  } catch (...) {
    if (root.built) scene.destroy(root.built);  // no half-built copy stays behind
    throw;
  }
  activeAfter = root.active;
  return root.built;
}

}  // namespace engine
