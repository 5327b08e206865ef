#pragma once
// Gathers the weighted samples of every playing clip per channel (an object's local position,
// rotation or scale, or a component's float field) and writes each channel once.
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Component;
class Object;

class PoseBlend {
 public:
  void addPosition(Object& object, vec3 value, float weight);
  void addRotation(Object& object, quat value, float weight);
  void addScale(Object& object, vec3 value, float weight);
  void addFloat(Component& component, const std::string& field, float value, float weight);

  // Each channel gets the weighted mean of its samples. A lone clip fading in therefore shows
  // its own pose at once: the result never depends on what the frame rate did to earlier frames.
  void write();

 private:
  enum class Channel { Position, Rotation, Scale, Property };
  struct Entry {
    Channel channel;
    Object* object = nullptr;
    Component* component = nullptr;
    const std::string* field = nullptr;
    vec4 sum{0.0f};
    float weight = 0;
  };
  Entry& entry(Channel channel, Object* object, Component* component, const std::string* field);
  void writeEntry(const Entry& e);

  std::vector<Entry> entries_;
};

}  // namespace engine
