/*
 * Turns animation clips and their parts into JSON and back. A clip goes through readList or
 * writeList, which hand each element to the codec of its own type, down through tracks to single
 * keys. Reading is strict: unknown members, wrong types and keys out of time order throw
 * FieldError, and the handlers on the way up put the member or clip name in front and throw again.
 * Writing leaves out empty lists and empty targets, and reading turns their absence back into
 * empty values.
 */
#include "engine/anim/clip_codec.h"

#include <initializer_list>

namespace engine {

namespace {

// Refuses members outside the allowed list, so a misspelt optional member is an error and not
// silently ignored: "lenght" in a clip gives "an animation clip has no member 'lenght'".
void expectObject(const json& j, const char* what, std::initializer_list<const char*> allowed) {
  if (!j.is_object()) fieldTypeError(std::string("an object (") + what + ")", j);
  for (auto& [key, value] : j.items()) {
    bool known = false;
    for (const char* a : allowed) known = known || key == a;
    if (!known) throw FieldError(std::string(what) + " has no member '" + key + "'");
  }
}

// A missing key and an empty string both give "", so callers that need a value test for empty
// afterwards. A key that is present but holds null or a number throws.
std::string optionalString(const json& j, const char* key) {
  if (!j.contains(key)) return {};
  const json& v = j.at(key);
  if (!v.is_string()) throw FieldError(std::string("'") + key + "': expected a string, got " + jsonKind(v));
  return v.get<std::string>();
}

float requiredNumber(const json& j, const char* key, const char* what) {
  if (!j.contains(key)) throw FieldError(std::string(what) + " needs '" + key + "'");
  const json& v = j.at(key);
  try {
    return jsonFloat(v);
  } catch (const FieldError& e) {
    throw FieldError(std::string("'") + key + "': " + e.what());
  }
}

// Reads a list member with the element codec, naming the member in errors; keys must not go
// back in time, or sampling could not search them.
template <class T>
void readList(const json& j, const char* key, std::vector<T>& out, FieldContext& ctx) {
  // Cleared before the presence test, so a missing member gives an empty list and not the caller's
  // old contents.
  out.clear();
  if (!j.contains(key)) return;
  try {
    FieldCodec<std::vector<T>>::fromJson(j.at(key), out, ctx);
  } catch (const FieldError& e) {
    throw FieldError(std::string("'") + key + "': " + e.what());
  }
  // Settled at compile time: the time checks are built only for element types with both a time and
  // a value, as the key types have.
  if constexpr (requires(T t) {
                  t.time;
                  t.value;
                }) {
    for (std::size_t i = 0; i < out.size(); ++i) {
      if (out[i].time < 0) throw FieldError(std::string("'") + key + "': a time below 0");
      // Equal times pass, so keys [0.5, 1] and [0.5, 0] make the value jump at 0.5. The i > 0 test
      // must come first, since i - 1 would wrap round at 0.
      if (i > 0 && out[i].time < out[i - 1].time)
        throw FieldError(std::string("'") + key + "': keys must be in time order (element " + std::to_string(i) + ")");
    }
  }
}

template <class T>
void writeList(json& j, const char* key, const std::vector<T>& list) {
  if (!list.empty()) j[key] = FieldCodec<std::vector<T>>::toJson(list);
}

}  // namespace

json FieldCodec<WrapMode>::toJson(const WrapMode& m) { return wrapModeName(m); }

void FieldCodec<WrapMode>::fromJson(const json& j, WrapMode& m, FieldContext&) {
  if (!j.is_string()) fieldTypeError("a wrap mode name", j);
  std::string s = j.get<std::string>();
  // Matching against wrapModeName, which toJson also writes, keeps both directions in step. A mode
  // left out of this list could be written but not read back.
  for (WrapMode candidate : {WrapMode::Once, WrapMode::Loop, WrapMode::PingPong, WrapMode::ClampForever}) {
    if (s == wrapModeName(candidate)) {
      m = candidate;
      return;
    }
  }
  fieldTypeError("once, loop, pingpong or clampforever", j);
}

json FieldCodec<Vec3Key>::toJson(const Vec3Key& k) { return json::array({k.time, k.value.x, k.value.y, k.value.z}); }

void FieldCodec<Vec3Key>::fromJson(const json& j, Vec3Key& k, FieldContext&) {
  auto f = jsonFloats(j, 4, 4, "key [time, x, y, z]");
  k = {f[0], {f[1], f[2], f[3]}};
}

json FieldCodec<QuatKey>::toJson(const QuatKey& k) {
  return json::array({k.time, k.value.x, k.value.y, k.value.z, k.value.w});
}

void FieldCodec<QuatKey>::fromJson(const json& j, QuatKey& k, FieldContext&) {
  auto f = jsonFloats(j, 5, 5, "key [time, x, y, z, w]");
  // Normalised in double: a float's squared length overflows for components past about 1e19,
  // and the key would come out as zeros.
  const glm::dquat q(f[4], f[1], f[2], f[3]);  // glm's constructor takes w first
  const double length = glm::length(q);
  // The negated test refuses a NaN length too. Other lengths are scaled to 1: [0, 0, 0, 0, 2] is
  // stored with w = 1.
  if (!(length >= 1e-6)) throw FieldError("a rotation key of zero length");
  k = {f[0], quat(q / length)};
}

json FieldCodec<FloatKey>::toJson(const FloatKey& k) { return json::array({k.time, k.value}); }

void FieldCodec<FloatKey>::fromJson(const json& j, FloatKey& k, FieldContext&) {
  auto f = jsonFloats(j, 2, 2, "key [time, value]");
  k = {f[0], f[1]};
}

json FieldCodec<TransformTrack>::toJson(const TransformTrack& t) {
  json j = json::object();
  if (!t.target.empty()) j["target"] = t.target;
  writeList(j, "position", t.position);
  writeList(j, "euler", t.euler);
  writeList(j, "rotation", t.rotation);
  writeList(j, "scale", t.scale);
  return j;
}

void FieldCodec<TransformTrack>::fromJson(const json& j, TransformTrack& t, FieldContext& ctx) {
  expectObject(j, "a transform track", {"target", "position", "euler", "rotation", "scale"});
  t.target = optionalString(j, "target");
  readList(j, "position", t.position, ctx);
  readList(j, "euler", t.euler, ctx);
  readList(j, "rotation", t.rotation, ctx);
  readList(j, "scale", t.scale, ctx);
  // Both lists would feed the same rotation channel in ClipPlayer::apply and be averaged there as
  // if they came from two clips.
  if (!t.euler.empty() && !t.rotation.empty())
    throw FieldError("a transform track keys its rotation as 'euler' or as 'rotation', not both");
}

json FieldCodec<PropertyTrack>::toJson(const PropertyTrack& t) {
  json j = json::object();
  if (!t.target.empty()) j["target"] = t.target;
  j["field"] = t.component + "." + t.field;
  writeList(j, "keys", t.keys);
  return j;
}

void FieldCodec<PropertyTrack>::fromJson(const json& j, PropertyTrack& t, FieldContext& ctx) {
  expectObject(j, "a property track", {"target", "field", "keys"});
  t.target = optionalString(j, "target");
  std::string field = optionalString(j, "field");
  // Splits at the first dot, so "Image.color.a" means field "color.a" of Image. A missing 'field'
  // arrives as "" and is refused with ".alpha" and "Image.".
  auto dot = field.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == field.size())
    throw FieldError("a property track needs 'field' as \"Component.field\", got \"" + field + "\"");
  t.component = field.substr(0, dot);
  t.field = field.substr(dot + 1);
  readList(j, "keys", t.keys, ctx);
}

json FieldCodec<AnimationEvent>::toJson(const AnimationEvent& e) { return {{"time", e.time}, {"method", e.method}}; }

void FieldCodec<AnimationEvent>::fromJson(const json& j, AnimationEvent& e, FieldContext&) {
  expectObject(j, "an animation event", {"time", "method"});
  e.time = requiredNumber(j, "time", "an animation event");
  e.method = optionalString(j, "method");
  if (e.method.empty()) throw FieldError("an animation event needs a 'method'");
}

json FieldCodec<AnimationClip>::toJson(const AnimationClip& c) {
  json j = {{"name", c.name}, {"wrap", wrapModeName(c.wrap)}};
  // A negative length stands for none stated, so it is left out; fromJson refuses a negative
  // number in the file.
  if (c.length >= 0) j["length"] = c.length;
  writeList(j, "tracks", c.tracks);
  writeList(j, "properties", c.properties);
  writeList(j, "events", c.events);
  return j;
}

void FieldCodec<AnimationClip>::fromJson(const json& j, AnimationClip& c, FieldContext& ctx) {
  expectObject(j, "an animation clip", {"name", "length", "wrap", "tracks", "properties", "events"});
  c = AnimationClip{};
  c.name = optionalString(j, "name");
  // Tested before the try block, whose handler needs the name to say which clip is at fault.
  if (c.name.empty()) throw FieldError("an animation clip needs a 'name'");
  try {
    if (j.contains("length")) {
      c.length = requiredNumber(j, "length", "an animation clip");
      if (c.length < 0) throw FieldError("'length' below 0");
    }
    if (j.contains("wrap")) FieldCodec<WrapMode>::fromJson(j.at("wrap"), c.wrap, ctx);
    readList(j, "tracks", c.tracks, ctx);
    readList(j, "properties", c.properties, ctx);
    readList(j, "events", c.events, ctx);
  } catch (const FieldError& e) {
    throw FieldError("clip '" + c.name + "': " + e.what());
  }
}

}  // namespace engine
