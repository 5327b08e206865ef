#pragma once
// A material instance: every renderer owns its own, so writing one renderer's colour never
// changes another's.
#include <optional>
#include <string_view>

#include "engine/core/assets.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/render/shader_registry.h"
#include "engine/render/surface_pattern.h"

namespace engine {

inline constexpr const char* kColorProperty = "_Color";
inline constexpr const char* kEmissionColorProperty = "_EmissionColor";

struct Material {
  Color color;                 // "_Color"; alpha shows only with a transparent shader
  Color emission{0, 0, 0, 1};  // "_EmissionColor": light of its own, fog still applies
  TextureName mainTexture;     // empty: untextured
  // A generated tiling texture the colour tints, laid out by the object's size; used when the
  // material has no texture of its own.
  SurfacePattern pattern = SurfacePattern::None;
  const Shader* shader = &standardShader();
  int renderQueue = -1;  // -1: the shader's queue

  int queue() const { return renderQueue >= 0 ? renderQueue : shader->renderQueue; }
  bool transparent() const { return shader->transparent; }
  // Named colour properties; false (and nothing changes) for a name the pipeline has not got.
  bool setColor(std::string_view property, Color value);
  std::optional<Color> getColor(std::string_view property) const;
  // A missing shader (a failed lookup) keeps the current one.
  void setShader(const Shader* s) {
    if (s) shader = s;
  }
};

// Scene form: {"color": ..., "emission": ..., "texture": "name", "pattern": "planks", "shader": "name",
// "renderQueue": n}, every key optional.
template <>
struct FieldCodec<Material> {
  static std::string name() { return "material"; }
  static json toJson(const Material& m);
  static void fromJson(const json& j, Material& m, FieldContext& ctx);
};

}  // namespace engine
