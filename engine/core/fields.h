#pragma once
// Field reflection. Each component lists its public fields once:
//
//   void fields(Fields& f) override { f("daysCounter", daysCounter); f("target", target); }
//
// and that one list serves the scene loader (JSON in), the field probe and tests (JSON out,
// set by name), and cloning. Scenes may also call listed methods: f.method("step", [this]{ step(); }).
// Where the scene's name is the member's name, LH_FIELD(f, daysCounter) and LH_METHOD(f, step)
// write it once; numberedFields lists an array under numbered names (MorgaStartPos1..4).
//
// A reference field (an object, a component, a template, or a list of them) is one the scene
// wires, and a game component's references are required: --check-content reports a scene that
// leaves one unset. Where it is listed, a reference says when it is not the scene's to set:
//   f.optional("rotateTouchPad", rotateTouchPad);  // the behaviour looks before it uses it
//   f.foundAtStart("character", character);        // the component finds it itself, at start
// (LH_OPTIONAL(f, x) and LH_FOUND_AT_START(f, x) where the names agree).
#include <array>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"

namespace engine {

class Component;
class Object;

using json = nlohmann::json;

struct FieldError : std::runtime_error {
  explicit FieldError(const std::string& what) : std::runtime_error(what) {}
};

// The component lists no field of that name.
struct NoSuchField : FieldError {
  NoSuchField(std::string componentType, std::string fieldName)
      : FieldError("component '" + componentType + "' has no field '" + fieldName + "'"),
        component(std::move(componentType)),
        field(std::move(fieldName)) {}
  std::string component, field;
};

// Resolves object paths for reference fields. The scene loader defers the call until the whole
// file is read; the probe resolves at once.
class FieldContext {
 public:
  virtual ~FieldContext() = default;
  virtual void resolveObject(const std::string& path, std::function<void(Object*)> assign) = 0;
};

// For values that hold no references (numbers, flags, names, settings): a reference asked for
// is a FieldError naming `where`.
class NoReferences final : public FieldContext {
 public:
  explicit NoReferences(std::string where = "this value") : where_(std::move(where)) {}
  void resolveObject(const std::string& path, std::function<void(Object*)>) override;

 private:
  std::string where_;
};

class Scene;

// Resolves each path at once in `scene` (the probe, tests): a path that names no object, or
// more than one, is a FieldError.
class ImmediateReferences final : public FieldContext {
 public:
  explicit ImmediateReferences(const Scene& scene) : scene_(scene) {}
  void resolveObject(const std::string& path, std::function<void(Object*)> assign) override;

 private:
  const Scene& scene_;
};
// Who sets a reference field (see the top of this file).
enum class FieldWiring { Scene, Optional, FoundAtStart };

class FieldAccess {
 public:
  virtual ~FieldAccess() = default;
  virtual json get() const = 0;
  virtual void set(const json& value, FieldContext& context) = 0;  // throws FieldError
  virtual std::string typeName() const = 0;
  // An object, component or template reference, or a list of them.
  virtual bool isReference() const = 0;
  // A reference that points at nothing (a list: one of its elements does).
  virtual bool isUnset() const = 0;
  virtual FieldWiring wiring() const = 0;
};

// What makes a field a reference, and when it points at nothing.
template <class T>
struct ReferenceField : std::false_type {
  static bool unset(const T&) { return false; }
};
template <class T>
struct ReferenceField<Ref<T>> : std::true_type {
  static bool unset(const Ref<T>& r) { return !r; }
};
template <>
struct ReferenceField<Template> : std::true_type {
  static bool unset(const Template& t) { return t.empty(); }
};
template <class T>
struct ReferenceField<std::vector<T>> : ReferenceField<T> {
  static bool unset(const std::vector<T>& v) {
    for (const T& e : v)
      if (ReferenceField<T>::unset(e)) return true;
    return false;
  }
};

template <class T, class Enable = void>
struct FieldCodec;  // specialisations below: toJson, fromJson, name

class Fields {
 public:
  enum class Mode { Values, Methods };
  explicit Fields(Mode mode = Mode::Values) : mode_(mode) {}
  virtual ~Fields() = default;

  template <class T>
  void operator()(const char* name, T& value);
  // A reference the behaviour copes without; scenes may leave it unset.
  template <class T>
  void optional(const char* name, T& value) {
    reference(name, value, FieldWiring::Optional);
  }
  // A reference the component fills in itself when it starts; scenes leave it unset.
  template <class T>
  void foundAtStart(const char* name, T& value) {
    reference(name, value, FieldWiring::FoundAtStart);
  }
  template <class F>
  void method(const char* name, F&& fn) {
    if (mode_ == Mode::Methods) visitMethod(name, std::function<void()>(std::forward<F>(fn)));
  }

  virtual void visitField(const char*, FieldAccess&) {}
  virtual void visitMethod(const char*, const std::function<void()>&) {}

 private:
  template <class T>
  void reference(const char* name, T& value, FieldWiring wiring);
  Mode mode_;
};

// The field or method whose scene name is the member's own name, written once.
#define LH_FIELD(f, member) (f)(#member, member)
#define LH_METHOD(f, name) (f).method(#name, [this] { name(); })
#define LH_OPTIONAL(f, member) (f).optional(#member, member)
#define LH_FOUND_AT_START(f, member) (f).foundAtStart(#member, member)

// ---- codecs -------------------------------------------------------------------------------

std::string jsonKind(const json& j);
// The value as written, cut to at most kExcerptLength characters ("…" marks the cut), for
// messages: a wrong value may be a whole list of thousands of elements.
constexpr std::size_t kExcerptLength = 80;
std::string jsonExcerpt(const json& j);
[[noreturn]] void fieldTypeError(const std::string& expected, const json& got);
// A JSON number as a float / an int; a FieldError when it is no number or does not fit
// (1e300 is a double but no float; 3000000000 no int).
float jsonFloat(const json& j);
int jsonInt(const json& j);
std::vector<float> jsonFloats(const json& j, std::size_t minCount, std::size_t maxCount, const char* what);
// Whether `j` nests more than `levels` lists or objects; looks no deeper than that.
bool jsonNestsDeeperThan(const json& j, int levels);

template <>
struct FieldCodec<bool> {
  static std::string name() { return "bool"; }
  static json toJson(const bool& v) { return v; }
  static void fromJson(const json& j, bool& v, FieldContext&) {
    if (!j.is_boolean()) fieldTypeError("true or false", j);
    v = j.get<bool>();
  }
};

template <>
struct FieldCodec<int> {
  static std::string name() { return "int"; }
  static json toJson(const int& v) { return v; }
  static void fromJson(const json& j, int& v, FieldContext&) { v = jsonInt(j); }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static std::string name() { return "float"; }
  static json toJson(const T& v) { return v; }
  static void fromJson(const json& j, T& v, FieldContext&) { v = static_cast<T>(jsonFloat(j)); }
};

template <>
struct FieldCodec<std::string> {
  static std::string name() { return "string"; }
  static json toJson(const std::string& v) { return v; }
  static void fromJson(const json& j, std::string& v, FieldContext&) {
    if (!j.is_string()) fieldTypeError("a string", j);
    v = j.get<std::string>();
  }
};

template <glm::length_t N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
  using V = glm::vec<N, float, glm::defaultp>;
  static std::string name() { return "vec" + std::to_string(N); }
  static json toJson(const V& v) {
    json a = json::array();
    for (glm::length_t i = 0; i < N; ++i) a.push_back(v[i]);
    return a;
  }
  static void fromJson(const json& j, V& v, FieldContext&) {
    auto f = jsonFloats(j, N, N, "vector");
    for (glm::length_t i = 0; i < N; ++i) v[i] = f[static_cast<std::size_t>(i)];
  }
};

// Rotations are written as Euler angles in degrees [pitch, yaw, roll].
template <>
struct FieldCodec<quat> {
  static std::string name() { return "rotation"; }
  static json toJson(const quat& q) {
    vec3 e = eulerFromQuat(q);
    return json::array({e.x, e.y, e.z});
  }
  static void fromJson(const json& j, quat& q, FieldContext&) {
    auto f = jsonFloats(j, 3, 3, "rotation (Euler degrees)");
    q = quatFromEuler({f[0], f[1], f[2]});
  }
};

// Colours: [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<Color> {
  static std::string name() { return "color"; }
  static json toJson(const Color& c) { return json::array({c.r, c.g, c.b, c.a}); }
  static void fromJson(const json& j, Color& c, FieldContext&);
};

template <>
struct FieldCodec<Rect> {
  static std::string name() { return "rect"; }
  static json toJson(const Rect& r) { return json::array({r.x, r.y, r.width, r.height}); }
  static void fromJson(const json& j, Rect& r, FieldContext&) {
    auto f = jsonFloats(j, 4, 4, "rectangle [x, y, width, height]");
    r = {f[0], f[1], f[2], f[3]};
  }
};

template <class Kind>
struct FieldCodec<AssetName<Kind>> {
  static std::string name() { return Kind::kName; }
  static json toJson(const AssetName<Kind>& a) { return a.name; }
  static void fromJson(const json& j, AssetName<Kind>& a, FieldContext&) {
    if (!j.is_string()) fieldTypeError(std::string("a ") + Kind::kName + " name", j);
    a.name = j.get<std::string>();
  }
};

template <>
struct FieldCodec<Template> {
  static std::string name() { return "template"; }
  static json toJson(const Template& t) { return t.prefab.empty() ? json(nullptr) : json(t.prefab); }
  static void fromJson(const json& j, Template& t, FieldContext&) {
    if (j.is_null()) {
      t.prefab.clear();
      return;
    }
    if (!j.is_string()) fieldTypeError("a prefab name", j);
    t.prefab = j.get<std::string>();
  }
};

std::string objectPathOf(const Object* o);
std::string componentPathOf(const Component* c);
Object* ownerOf(Component* c);

template <>
struct FieldCodec<Ref<Object>> {
  static std::string name() { return "object"; }
  static json toJson(const Ref<Object>& r) { return r ? json(objectPathOf(r.get())) : json(nullptr); }
  static void fromJson(const json& j, Ref<Object>& r, FieldContext& ctx) {
    if (j.is_null()) {
      r.reset();
      return;
    }
    if (!j.is_string()) fieldTypeError("an object path", j);
    ctx.resolveObject(j.get<std::string>(), [&r](Object* o) { r = Ref<Object>(o); });
  }
};

// A component reference names the object; the component of the field's type on it is taken.
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static std::string name() { return "component"; }
  static json toJson(const Ref<T>& r) { return r ? json(componentPathOf(r.get())) : json(nullptr); }
  static void fromJson(const json& j, Ref<T>& r, FieldContext& ctx) {
    if (j.is_null()) {
      r.reset();
      return;
    }
    if (!j.is_string()) fieldTypeError("an object path", j);
    std::string path = j.get<std::string>();
    ctx.resolveObject(path, [&r, path](Object* o) {
      Component* c = findTyped(o);
      if (!c) throw FieldError("object '" + path + "' has no component of the referenced type");
      r = Ref<T>(static_cast<T*>(c));
    });
  }
  static Component* findTyped(Object* o);
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static std::string name() { return "list of " + FieldCodec<T>::name(); }
  static json toJson(const std::vector<T>& v) {
    json a = json::array();
    for (auto& e : v) a.push_back(FieldCodec<T>::toJson(e));
    return a;
  }
  static void fromJson(const json& j, std::vector<T>& v, FieldContext& ctx) {
    if (!j.is_array()) fieldTypeError("a list", j);
    v.clear();
    v.resize(j.size());  // sized first: deferred references keep pointing at their elements
    for (std::size_t i = 0; i < j.size(); ++i) {
      try {
        FieldCodec<T>::fromJson(j[i], v[i], ctx);
      } catch (const FieldError& e) {
        throw FieldError("element " + std::to_string(i) + ": " + e.what());
      }
    }
  }
};

template <class T>
class TypedFieldAccess final : public FieldAccess {
 public:
  explicit TypedFieldAccess(T& value, FieldWiring wiring = FieldWiring::Scene) : value_(value), wiring_(wiring) {}
  json get() const override { return FieldCodec<T>::toJson(value_); }
  void set(const json& j, FieldContext& ctx) override { FieldCodec<T>::fromJson(j, value_, ctx); }
  std::string typeName() const override { return FieldCodec<T>::name(); }
  bool isReference() const override { return ReferenceField<T>::value; }
  bool isUnset() const override { return ReferenceField<T>::unset(value_); }
  FieldWiring wiring() const override { return wiring_; }

 private:
  T& value_;
  FieldWiring wiring_;
};

template <class T>
void Fields::operator()(const char* name, T& value) {
  if (mode_ != Mode::Values) return;
  TypedFieldAccess<T> access(value);
  visitField(name, access);
}

template <class T>
void Fields::reference(const char* name, T& value, FieldWiring wiring) {
  static_assert(ReferenceField<T>::value, "only a reference field says who sets it");
  if (mode_ != Mode::Values) return;
  TypedFieldAccess<T> access(value, wiring);
  visitField(name, access);
}

// ---- helpers over a component's list ------------------------------------------------------

// All fields as one JSON object.
json fieldsToJson(Component& c);
// The value of one field; throws NoSuchField when the component has no such field.
json getField(Component& c, const std::string& field);
void setField(Component& c, const std::string& field, const json& value, FieldContext& ctx);
// Names of all listed fields, in listing order.
std::vector<std::string> fieldNames(Component& c);

// ---- numbered families --------------------------------------------------------------------

// How a family numbers its members (index from 0):
//   FromOne    base1, base2 .. baseN       (MorgaStartPos1..MorgaStartPos4)
//   BareFirst  base, base_2 .. base_N      (the item layouts OP1, OP1_2..OP1_7)
enum class Numbering { FromOne, BareFirst };
std::string numberedName(std::string_view base, std::size_t index, Numbering numbering = Numbering::FromOne);
std::vector<std::string> numberedNames(std::string_view base, std::size_t count,
                                       Numbering numbering = Numbering::FromOne);

// A string literal as a template argument: the family's base name.
template <std::size_t N>
struct FieldBase {
  constexpr FieldBase(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
  }
  char text[N];
};

// Lists members[0 .. count) under the family's names, made once per family:
//   numberedFields<"MorgaStartPos">(f, MorgaStartPos);
template <FieldBase Base, Numbering Style = Numbering::FromOne, class T, std::size_t N>
void numberedFields(Fields& f, std::array<T, N>& members, std::size_t count = N) {
  static const std::vector<std::string> names = numberedNames(Base.text, N, Style);
  if (count > N) throw FieldError(std::string("family ") + Base.text + " has " + std::to_string(N) + " members");
  for (std::size_t i = 0; i < count; ++i) f(names[i].c_str(), members[i]);
}

}  // namespace engine

#include "engine/core/object.h"

namespace engine {
template <class T>
Component* FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>>::findTyped(Object* o) {
  return o ? o->template getComponent<T>() : nullptr;
}
}  // namespace engine
