#include "engine/render/gl/lit_shader.h"

namespace engine::gl {

const char* const kLitVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorldPosition = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv;
  gl_Position = uViewProjection * world;
}
)";

// Must match FogSettings::visibility and kMaxPointLights.
const char* const kLitFragmentShader = R"(#version 330 core
const int kMaxPointLights = 8;
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
out vec4 fragColor;

uniform vec4 uColor;
uniform vec3 uEmission;
uniform bool uLit;
uniform bool uTextured;
uniform sampler2D uTexture;

uniform vec3 uAmbient;
uniform vec3 uDirectionalDirection;  // the way the light travels
uniform vec3 uDirectionalRadiance;
uniform int uPointCount;
uniform vec4 uPointPositionRange[kMaxPointLights];
uniform vec3 uPointRadiance[kMaxPointLights];

uniform vec3 uCameraPosition;
uniform bool uFogEnabled;
uniform vec3 uFogColor;
uniform float uFogStart;
uniform float uFogEnd;

float fogVisibility(float distance) {
  float span = uFogEnd - uFogStart;
  if (span <= 1e-4) return distance < uFogEnd ? 1.0 : 0.0;
  return clamp((uFogEnd - distance) / span, 0.0, 1.0);
}

void main() {
  vec4 base = uColor;
  if (uTextured) base *= texture(uTexture, vec2(vUv.x, 1.0 - vUv.y));  // rows are stored top first
  vec3 rgb = base.rgb;
  if (uLit) {
    vec3 n = normalize(vNormal);
    vec3 light = uAmbient + uDirectionalRadiance * max(dot(n, -uDirectionalDirection), 0.0);
    for (int i = 0; i < uPointCount; ++i) {
      vec3 toLight = uPointPositionRange[i].xyz - vWorldPosition;
      float d = length(toLight);
      float r = uPointPositionRange[i].w;
      // Smooth fall-off that reaches zero at the range, so lights switch in and out unseen.
      float falloff = clamp(1.0 - (d * d) / (r * r), 0.0, 1.0);
      falloff *= falloff;
      light += uPointRadiance[i] * falloff * max(dot(n, toLight / max(d, 1e-4)), 0.0);
    }
    rgb *= light;
  }
  rgb += uEmission;
  if (uFogEnabled) rgb = mix(uFogColor, rgb, fogVisibility(length(vWorldPosition - uCameraPosition)));
  fragColor = vec4(rgb, base.a);
}
)";

}  // namespace engine::gl
