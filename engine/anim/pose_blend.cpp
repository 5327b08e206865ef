/*
 * Gathers weighted values per channel and writes each mix once. The add methods find or create an
 * entry for an object or component field and add to its sum and weight; write turns the sums into
 * final values, sets them and empties the list. Entries hold raw pointers, one of them to the
 * field's name, so what they point to must stay alive until write.
 */
#include "engine/anim/pose_blend.h"

#include "engine/anim/float_field.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {

namespace {

vec4 asVec4(quat q) { return {q.x, q.y, q.z, q.w}; }
quat asQuat(vec4 v) { return quat(v.w, v.x, v.y, v.z); }

// Adds a rotation on the same hemisphere as what is already summed, so blends take the short way.
vec4 alignedRotation(vec4 sum, quat q) {
  vec4 v = asVec4(q);
  // q and -q are the same rotation, but summed with opposite signs they would cancel. Against a
  // zero sum the dot is 0, so q goes in unchanged.
  return glm::dot(sum, v) < 0 ? -v : v;
}

quat normalisedOr(vec4 v, quat fallback) {
  float len = glm::length(v);
  return len > 1e-8f ? asQuat(v / len) : fallback;
}

}  // namespace

// Field names are compared by text, so two clips driving the same field share an entry. The
// reference holds only until the next call adds an entry.
PoseBlend::Entry& PoseBlend::entry(Channel channel, Object* object, Component* component, const std::string* field) {
  for (auto& e : entries_)
    if (e.channel == channel && e.object == object && e.component == component &&
        (field == nullptr || (e.field && *e.field == *field)))
      return e;
  entries_.push_back({channel, object, component, field});
  return entries_.back();
}

void PoseBlend::addPosition(Object& object, vec3 value, float weight) {
  Entry& e = entry(Channel::Position, &object, nullptr, nullptr);
  e.sum += vec4(value * weight, 0);
  e.weight += weight;
}

void PoseBlend::addScale(Object& object, vec3 value, float weight) {
  Entry& e = entry(Channel::Scale, &object, nullptr, nullptr);
  e.sum += vec4(value * weight, 0);
  e.weight += weight;
}

void PoseBlend::addRotation(Object& object, quat value, float weight) {
  Entry& e = entry(Channel::Rotation, &object, nullptr, nullptr);
  e.sum += alignedRotation(e.sum, value) * weight;
  e.weight += weight;
}

void PoseBlend::addFloat(Component& component, const std::string& field, float value, float weight) {
  Entry& e = entry(Channel::Property, nullptr, &component, &field);
  e.sum.x += value * weight;
  e.weight += weight;
}

void PoseBlend::writeEntry(const Entry& e) {
  if (e.weight <= 0) return;
  // Value 4 at weight 0.25 and value 1 at weight 0.5 sum to 1.5 over 0.75, giving 2. A clip fading
  // in alone therefore shows its full pose.
  const float norm = 1.0f / e.weight;
  switch (e.channel) {
    case Channel::Position:
      e.object->transform().setLocalPosition(vec3(e.sum) * norm);
      break;
    case Channel::Scale:
      e.object->transform().setLocalScale(vec3(e.sum) * norm);
      break;
    case Channel::Rotation:
      // Scaled to unit length, not divided by weight, as a rotation needs. If the summed rotations
      // cancel out, the object keeps the one it has.
      e.object->transform().setLocalRotation(normalisedOr(e.sum, e.object->transform().localRotation()));
      break;
    case Channel::Property:
      writeFloatField(*e.component, *e.field, e.sum.x * norm);
      break;
  }
}

void PoseBlend::write() {
  for (auto& e : entries_) writeEntry(e);
  entries_.clear();  // keeps its capacity for the next frame
}

}  // namespace engine
