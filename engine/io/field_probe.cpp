/*
 * Reads and writes single values in a running world, addressed by a text path. parseProbePath()
 * cuts the text into object, component and field; readProbe() and writeProbe() then look the
 * object up afresh on each call, trying the built-in names before real components. Reading answers
 * a missing object or component with no value, while writing treats it as an error. A FieldError
 * from below is turned into a ProbeError that quotes the full path.
 */
#include "engine/io/field_probe.h"

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/world.h"
#include "engine/io/json_file.h"

namespace engine {

using nlohmann::json;

// The last '/' ends the object path and the first '.' after it ends the component, so object names
// may hold dots. In "Hall/Door.open" the slash is at 4 and the dot at 9, giving "Hall", "Door" (4
// characters from 5) and "open". An empty object path, component or field is refused.
ProbePath parseProbePath(const std::string& text) {
  auto slash = text.rfind('/');
  if (slash == std::string::npos || slash == 0) throw ProbeError("'" + text + "': expected ObjectPath/Component.field");
  auto dot = text.find('.', slash);
  if (dot == std::string::npos || dot == slash + 1 || dot + 1 == text.size())
    throw ProbeError("'" + text + "': expected ObjectPath/Component.field");
  return {text.substr(0, slash), text.substr(slash + 1, dot - slash - 1), text.substr(dot + 1), text};
}

namespace {

json vecJson(vec3 v) { return json::array({v.x, v.y, v.z}); }

Object* target(World& world, const ProbePath& p) { return world.scene().findPath(p.objectPath); }

// nullopt means the component is not a built-in one, and readProbe() goes on to real components. A
// wrong field of a built-in throws instead, so the two cases stay apart.
std::optional<json> readBuiltIn(Object& o, const ProbePath& p) {
  if (p.component == "Transform") {
    Transform& t = o.transform();
    if (p.field == "position") return vecJson(t.position());
    if (p.field == "localPosition") return vecJson(t.localPosition());
    if (p.field == "rotation") return vecJson(t.eulerAngles());
    if (p.field == "localRotation") return vecJson(t.localEulerAngles());
    if (p.field == "localScale") return vecJson(t.localScale());
    throw ProbeError("'" + p.text + "': Transform has position, localPosition, rotation, localRotation, localScale");
  }
  if (p.component == "Object") {
    if (p.field == "active") return json(o.activeInHierarchy());
    if (p.field == "activeSelf") return json(o.activeSelf());
    if (p.field == "tag") return json(o.tag());
    if (p.field == "name") return json(o.name());
    if (p.field == "layer") return json(o.layer());
    throw ProbeError("'" + p.text + "': Object has active, activeSelf, tag, name, layer");
  }
  return std::nullopt;
}

}  // namespace

std::optional<json> readProbe(World& world, const ProbePath& p) {
  Object* o = target(world, p);
  if (!o) return std::nullopt;
  if (auto v = readBuiltIn(*o, p)) return v;
  Component* c = o->getComponent(p.component);
  if (!c) return std::nullopt;
  if (p.field == "enabled") return json(c->enabled());
  try {
    return getField(*c, p.field);
  } catch (const FieldError& e) {
    throw ProbeError("'" + p.text + "': " + e.what());
  }
}

void writeProbe(World& world, const ProbePath& p, const json& value) {
  Object* o = target(world, p);
  if (!o) throw ProbeError("'" + p.text + "': no object '" + p.objectPath + "'");
  ImmediateReferences refs(world.scene());
  try {
    if (p.component == "Transform" || p.component == "Object") {
      if (p.field == "position") {
        vec3 v;
        FieldCodec<vec3>::fromJson(value, v, refs);
        o->transform().setPosition(v);
        return;
      }
      if (p.field == "localPosition") {
        vec3 v;
        FieldCodec<vec3>::fromJson(value, v, refs);
        o->transform().setLocalPosition(v);
        return;
      }
      if (p.field == "rotation") {
        quat q;
        FieldCodec<quat>::fromJson(value, q, refs);
        o->transform().setRotation(q);
        return;
      }
      if (p.field == "localRotation") {
        quat q;
        FieldCodec<quat>::fromJson(value, q, refs);
        o->transform().setLocalRotation(q);
        return;
      }
      // Both names set the object's own flag. Reading "active" asks activeInHierarchy() instead,
      // so it need not give back what was just written.
      if (p.field == "active" || p.field == "activeSelf") {
        bool b;
        FieldCodec<bool>::fromJson(value, b, refs);
        o->setActive(b);
        return;
      }
      if (p.field == "tag") {
        std::string s;
        FieldCodec<std::string>::fromJson(value, s, refs);
        o->setTag(s);
        return;
      }
      // Thrown inside the try, but a ProbeError is no FieldError, so it passes the handler below
      // with its text unchanged.
      throw ProbeError("'" + p.text + "': that built-in value cannot be set");
    }
    Component* c = o->getComponent(p.component);
    if (!c) throw ProbeError("'" + p.text + "': '" + p.objectPath + "' has no component '" + p.component + "'");
    if (p.field == "enabled") {
      bool on;
      FieldCodec<bool>::fromJson(value, on, refs);
      c->setEnabled(on);
      return;
    }
    setField(*c, p.field, value, refs);
  } catch (const FieldError& e) {
    throw ProbeError("'" + p.text + "': " + e.what());
  }
}

void applyProbeAssignment(World& world, const std::string& assignment) {
  // Split at the first '=', so the value may hold more of them: "A/B.c=x=y" writes "x=y".
  auto eq = assignment.find('=');
  if (eq == std::string::npos) throw ProbeError("'" + assignment + "': expected PATH=VALUE");
  ProbePath p = parseProbePath(assignment.substr(0, eq));
  std::string text = assignment.substr(eq + 1);
  // With exceptions off, text that is not JSON comes back as a discarded value. So 3 becomes a
  // number, true a boolean and open the string "open"; digits meant as a string need their own
  // quotes.
  json value = json::parse(text, nullptr, false);  // the parser itself does not recurse
  if (value.is_discarded()) value = text;          // a bare word is a string
  // Printing or copying a value recurses once per level: refuse before anything does.
  if (jsonNestsDeeperThan(value, kMaxJsonDepth))
    throw ProbeError("'" + p.text + "': the value nests deeper than " + std::to_string(kMaxJsonDepth) + " levels");
  writeProbe(world, p, value);
}

}  // namespace engine
