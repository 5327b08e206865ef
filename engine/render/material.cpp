/*
 * Gives a material's fields two name-based ways in: setColor and getColor take a colour by its
 * property name, while the JSON codec handles the whole material under scene-file keys. Both work
 * on the same public fields. The shader is stored as a pointer but written as its name, and
 * reading turns the name back into a pointer with findShader.
 */
#include "engine/render/material.h"

namespace engine {

bool Material::setColor(std::string_view property, Color value) {
  if (property == kColorProperty)
    color = value;
  else if (property == kEmissionColorProperty)
    emission = value;
  else
    return false;
  return true;
}

std::optional<Color> Material::getColor(std::string_view property) const {
  if (property == kColorProperty) return color;
  if (property == kEmissionColorProperty) return emission;
  return std::nullopt;
}

json FieldCodec<Material>::toJson(const Material& m) {
  json j = {{"color", FieldCodec<Color>::toJson(m.color)},
            {"emission", FieldCodec<Color>::toJson(m.emission)},
            {"shader", m.shader->name},
            {"renderQueue", m.renderQueue}};
  // Texture and pattern are written only when set. fromJson leaves a field alone when its key is
  // absent, so reading into a fresh Material gives neither.
  if (!m.mainTexture.empty()) j["texture"] = m.mainTexture.name;
  if (m.pattern != SurfacePattern::None) j["pattern"] = FieldCodec<SurfacePattern>::toJson(m.pattern);
  return j;
}

void FieldCodec<Material>::fromJson(const json& j, Material& m, FieldContext& ctx) {
  if (!j.is_object()) fieldTypeError("a material object", j);
  for (auto& [key, value] : j.items()) {
    try {
      if (key == "color")
        FieldCodec<Color>::fromJson(value, m.color, ctx);
      else if (key == "emission")
        FieldCodec<Color>::fromJson(value, m.emission, ctx);
      else if (key == "texture")
        FieldCodec<TextureName>::fromJson(value, m.mainTexture, ctx);
      else if (key == "pattern")
        FieldCodec<SurfacePattern>::fromJson(value, m.pattern, ctx);
      else if (key == "renderQueue")
        FieldCodec<int>::fromJson(value, m.renderQueue, ctx);
      else if (key == "shader") {
        if (!value.is_string()) fieldTypeError("a shader name", value);
        const Shader* s = findShader(value.get<std::string>());
        if (!s) throw FieldError("unknown shader '" + value.get<std::string>() + "'");
        m.shader = s;
      } else {
        throw FieldError("unknown material key (expected color, emission, texture, pattern, shader, renderQueue)");
      }
    } catch (const FieldError& e) {
      // Puts the failing key in front, as in "shader: unknown shader 'x'". Keys handled before it
      // stay applied to m, so a throw can leave the material partly changed.
      throw FieldError(key + ": " + e.what());
    }
  }
}

}  // namespace engine
