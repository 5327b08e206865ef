#pragma once
// Scene-file form of clips, so an Animation's "clips" field can be written in JSON:
//
//   {"name": "InnerdoorOpen", "wrap": "once", "length": 1.0,
//    "tracks": [{"target": "Leaf", "position": [[0, 0,0,0], [1, 0,0,0.2]],
//                "euler": [[0, 0,0,0], [1, 0,90,0]]}],
//    "properties": [{"target": "", "field": "Image.alpha", "keys": [[0, 1], [0.5, 0]]}],
//    "events": [{"time": 0.4, "method": "step"}]}
//
// Keys are [time, values...]: position, euler (degrees) and scale [t, x, y, z]; rotation as a
// quaternion [t, x, y, z, w]; float keys [t, v]. Keys must be in time order. "wrap" is one of
// once, loop, pingpong, clampforever; "length" may be left out (the last key or event).
#include "engine/anim/animation_clip.h"
#include "engine/core/fields.h"

namespace engine {

template <>
struct FieldCodec<WrapMode> {
  static std::string name() { return "wrap mode"; }
  static json toJson(const WrapMode& m);
  static void fromJson(const json& j, WrapMode& m, FieldContext&);
};

template <>
struct FieldCodec<Vec3Key> {
  static std::string name() { return "key [time, x, y, z]"; }
  static json toJson(const Vec3Key& k);
  static void fromJson(const json& j, Vec3Key& k, FieldContext&);
};

template <>
struct FieldCodec<QuatKey> {
  static std::string name() { return "key [time, x, y, z, w]"; }
  static json toJson(const QuatKey& k);
  static void fromJson(const json& j, QuatKey& k, FieldContext&);
};

template <>
struct FieldCodec<FloatKey> {
  static std::string name() { return "key [time, value]"; }
  static json toJson(const FloatKey& k);
  static void fromJson(const json& j, FloatKey& k, FieldContext&);
};

template <>
struct FieldCodec<TransformTrack> {
  static std::string name() { return "transform track"; }
  static json toJson(const TransformTrack& t);
  static void fromJson(const json& j, TransformTrack& t, FieldContext& ctx);
};

template <>
struct FieldCodec<PropertyTrack> {
  static std::string name() { return "property track"; }
  static json toJson(const PropertyTrack& t);
  static void fromJson(const json& j, PropertyTrack& t, FieldContext& ctx);
};

template <>
struct FieldCodec<AnimationEvent> {
  static std::string name() { return "animation event"; }
  static json toJson(const AnimationEvent& e);
  static void fromJson(const json& j, AnimationEvent& e, FieldContext&);
};

template <>
struct FieldCodec<AnimationClip> {
  static std::string name() { return "animation clip"; }
  static json toJson(const AnimationClip& c);
  static void fromJson(const json& j, AnimationClip& c, FieldContext& ctx);
};

}  // namespace engine
