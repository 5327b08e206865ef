#include "engine/render/gl/lit_shader.h"

#include "engine/render/surface_pattern.h"

namespace engine::gl {

const char* const kLitVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec3 aColor;
layout(location = 4) in float aPatternLayer;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
// 1: a surface pattern laid out by the object's size (must match patternUv in
// surface_pattern.cpp); 0: the mesh's own coordinates (merged geometry has the pattern's baked).
uniform int uPatternUv;
uniform vec3 uObjectScale;
uniform float uTileSize;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
out vec3 vColor;
out float vPatternLayer;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorldPosition = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vColor = aColor;
  vPatternLayer = aPatternLayer;
  if (uPatternUv == 1) {
    vec3 p = aPosition * uObjectScale / uTileSize;
    vec3 n = abs(aNormal);
    vUv = (n.x >= n.y && n.x >= n.z) ? p.zy : (n.y >= n.z ? p.xz : p.xy);
  } else {
    vUv = aUv;
  }
  gl_Position = uViewProjection * world;
}
)";

namespace {

// Must match FogSettings::visibility.
const char* const kFragmentBody = R"(
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
in vec3 vColor;
in float vPatternLayer;
out vec4 fragColor;

uniform vec4 uColor;  // linear, as are every colour and light here
uniform vec3 uEmission;
#if TEXTURED
uniform sampler2D uTexture;
#endif
#if PATTERNED
uniform sampler2DArray uPatterns;
uniform float uPatternLayer;  // a single draw's pattern; merged geometry names its own per vertex
uniform float uPatternGain[PATTERN_COUNT];  // see patternGain
#endif
#if LIT
uniform vec3 uAmbient;
uniform vec3 uDirectionalDirection;  // the way the light travels
uniform vec3 uDirectionalRadiance;
#if POINT_LIGHTS > 0
uniform vec4 uPointPositionRange[POINT_LIGHTS];  // xyz position, w range
uniform vec3 uPointRadiance[POINT_LIGHTS];
#endif
#endif
#if FOG
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform float uFogStart;
uniform float uFogEnd;

float fogVisibility(float distance) {
  float span = uFogEnd - uFogStart;
  if (span <= 1e-4) return distance < uFogEnd ? 1.0 : 0.0;
  return clamp((uFogEnd - distance) / span, 0.0, 1.0);
}
#endif

void main() {
  vec4 base = uColor * vec4(vColor, 1.0);
#if TEXTURED
  base *= texture(uTexture, vec2(vUv.x, 1.0 - vUv.y));  // rows are stored top first
#endif
#if PATTERNED
  float layer = vPatternLayer + uPatternLayer;
  base.rgb *= texture(uPatterns, vec3(vUv, layer)).r * uPatternGain[int(layer + 0.5)];
#endif
  vec3 rgb = base.rgb;
#if LIT
  vec3 n = normalize(vNormal);
  vec3 light = uAmbient + uDirectionalRadiance * max(dot(n, -uDirectionalDirection), 0.0);
#if POINT_LIGHTS > 0
  for (int i = 0; i < POINT_LIGHTS; ++i) {
    vec3 toLight = uPointPositionRange[i].xyz - vWorldPosition;
    float d2 = dot(toLight, toLight);
    float r = uPointPositionRange[i].w;
    // Smooth fall-off that reaches zero at the range, so lights switch in and out unseen.
    float falloff = clamp(1.0 - d2 / (r * r), 0.0, 1.0);
    light += uPointRadiance[i] * (falloff * falloff * max(dot(n, toLight * inversesqrt(max(d2, 1e-8))), 0.0));
  }
#endif
  rgb *= light;
#endif
  rgb += uEmission;
#if FOG
  rgb = mix(uFogColor, rgb, fogVisibility(length(vWorldPosition - uCameraPosition)));
#endif
  // Stored as its square root: 8 bits then hold dark light finely enough; the post pass squares it.
  fragColor = vec4(sqrt(max(rgb, 0.0)), base.a);
}
)";

}  // namespace

std::string litFragmentShader(const LitShaderKey& key) {
  std::string source = "#version 330 core\n";
  source += "#define LIT " + std::to_string(key.lit ? 1 : 0) + "\n";
  source += "#define TEXTURED " + std::to_string(key.textured ? 1 : 0) + "\n";
  source += "#define FOG " + std::to_string(key.fog ? 1 : 0) + "\n";
  source += "#define PATTERNED " + std::to_string(key.patterned ? 1 : 0) + "\n";
  source += "#define PATTERN_COUNT " + std::to_string(kSurfacePatternNames.size()) + "\n";
  source += "#define POINT_LIGHTS " + std::to_string(key.pointLights) + "\n";
  return source + kFragmentBody;
}

}  // namespace engine::gl
