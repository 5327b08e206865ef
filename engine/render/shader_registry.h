#pragma once
// Shaders by name, for code that switches a material's look by name. Only the built-in lit
// pipeline exists; a shader here is the set of switches that pipeline honours.
#include <string_view>

namespace engine {

struct Shader {
  const char* name;
  bool transparent;  // blended, drawn after every opaque, back to front
  bool lit;          // lights and ambient apply; otherwise colour and emission only
  int renderQueue;   // the queue a material gets unless it sets its own
};

inline constexpr int kGeometryQueue = 2000;
inline constexpr int kTransparentQueue = 3000;

// The default look of every material.
inline constexpr const char* kStandardShader = "Standard";
inline constexpr const char* kTransparentVertexLitShader = "Legacy Shaders/Transparent/VertexLit";
// The mobile, transparent shader tinted by vertex colour (our primitives carry white).
inline constexpr const char* kMobileTransparentVertexColorShader = "Mobile/Transparent/Vertex Color";

// nullptr when no shader has that name.
const Shader* findShader(std::string_view name);
const Shader& standardShader();

}  // namespace engine
