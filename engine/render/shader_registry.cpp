/*
 * Looks shaders up by exact name in a small fixed table, whose entries live as long as the
 * program, so the returned pointers stay valid.
 */
#include "engine/render/shader_registry.h"

#include <array>

namespace engine {

namespace {

// standardShader() returns row 0, so the standard entry must stay first.
constexpr std::array<Shader, 4> kShaders{{
    {kStandardShader, false, true, kGeometryQueue},
    {"Unlit/Color", false, false, kGeometryQueue},
    {kTransparentVertexLitShader, true, true, kTransparentQueue},
    {kMobileTransparentVertexColorShader, true, false, kTransparentQueue},
}};

}  // namespace

const Shader* findShader(std::string_view name) {
  for (const Shader& s : kShaders)
    if (name == s.name) return &s;
  return nullptr;
}

const Shader& standardShader() { return kShaders[0]; }

}  // namespace engine
