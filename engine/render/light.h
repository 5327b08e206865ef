#pragma once
#include <array>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/render/named_enum_field.h"

namespace engine {

enum class LightType { Directional, Point };

struct NamedLightType {
  LightType value;
  const char* name;
};
inline constexpr std::array<NamedLightType, 2> kLightTypeNames{{
    {LightType::Directional, "directional"},
    {LightType::Point, "point"},
}};

template <>
struct FieldCodec<LightType> {
  using Codec = NamedEnumCodec<LightType, decltype(kLightTypeNames)>;
  static std::string name() { return "light type"; }
  static json toJson(const LightType& t) { return Codec::toJson(t, kLightTypeNames); }
  static void fromJson(const json& j, LightType& t, FieldContext&) { Codec::fromJson(j, t, kLightTypeNames); }
};

// A directional light shines along its object's forward axis; a point light reaches `range`
// units from its object, fading to nothing at the edge.
class Light final : public Component {
  COMPONENT_TYPE(Light)
 public:
  LightType lightType = LightType::Point;  // "type" names the component in scene files
  Color color{1, 1, 1, 1};
  float intensity = 1.0f;
  float range = 10.0f;

  void fields(Fields& f) override {
    f("lightType", lightType);
    f("color", color);
    f("intensity", intensity);
    f("range", range);
  }
};

}  // namespace engine
