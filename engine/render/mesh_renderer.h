#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/render/material.h"
#include "engine/render/named_enum_field.h"
#include "engine/render/primitive_mesh.h"

namespace engine {

template <>
struct FieldCodec<PrimitiveShape> {
  using Codec = NamedEnumCodec<PrimitiveShape, decltype(kPrimitiveShapeNames)>;
  static std::string name() { return "shape"; }
  static json toJson(const PrimitiveShape& s) { return Codec::toJson(s, kPrimitiveShapeNames); }
  static void fromJson(const json& j, PrimitiveShape& s, FieldContext&) { Codec::fromJson(j, s, kPrimitiveShapeNames); }
};

// Draws one built-in shape with the object's world pose. The component's enabled flag is the
// renderer's: a disabled renderer, or one on an inactive object, is not drawn.
class MeshRenderer final : public Component {
  COMPONENT_TYPE(MeshRenderer)
 public:
  PrimitiveShape shape = PrimitiveShape::Box;
  // This renderer's own material instances. The shape is drawn with the first; the rest are
  // kept for code that addresses a renderer's second material.
  std::vector<Material> materials{Material{}};

  void fields(Fields& f) override {
    f("shape", shape);
    f("materials", materials);
  }

  // The first material instance (made if the list was emptied).
  Material& material() {
    if (materials.empty()) materials.emplace_back();
    return materials.front();
  }
  const Material* firstMaterial() const { return materials.empty() ? nullptr : &materials.front(); }
};

}  // namespace engine
