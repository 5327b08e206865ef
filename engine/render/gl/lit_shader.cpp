/*
 * Builds the GLSL text of the lit shader; the program itself is compiled by the caller. The vertex
 * stage is one constant shared by all variants, while the fragment stage is put together from a
 * key: preprocessor defines, a fixed head, one generated block per point light, and a fixed tail.
 * The head opens main() and stops with the LIT section still open, so the generated blocks can add
 * to its local variable `light`, and the tail closes both. The pieces are valid GLSL only in that
 * order, and the defines must agree with the generated blocks.
 */
#include "engine/render/gl/lit_shader.h"

#include <algorithm>

#include "engine/render/light_rooms.h"
#include "engine/render/quality.h"
#include "engine/render/surface_pattern.h"

namespace engine::gl {

// Pattern coordinates drop the axis the normal points along most, x winning ties, then y: a normal
// of (0, 1, 0) takes p.xz. They grow with the object, not the mesh: a vertex at 0.5 on an axis
// scaled by 4, with a tile size of 2, lands at 0.5 * 4 / 2 = 1.0, so the pattern keeps its size on
// large and small objects alike.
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

// Must match FogSettings::visibility and the shadow pass's projection (shadow_maps.cpp).
const char* const kFragmentHead = R"(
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
uniform vec3 uAmbient;        // from the ceiling, on surfaces facing up
uniform vec3 uAmbientGround;  // from the floor, on surfaces facing down
uniform vec3 uDirectionalDirection;  // the way the light travels
uniform vec3 uDirectionalRadiance;
#if POINT_LIGHTS > 0
uniform vec4 uPointPositionRange[POINT_LIGHTS];  // xyz position, w range
uniform vec3 uPointRadiance[POINT_LIGHTS];
uniform vec3 uPointClipMin[POINT_LIGHTS];  // the light lands only inside this box
uniform vec3 uPointClipMax[POINT_LIGHTS];

vec3 pointLight(int i, vec3 p, vec3 n) {
  vec3 toLight = uPointPositionRange[i].xyz - p;
  float d2 = dot(toLight, toLight);
  float r = uPointPositionRange[i].w;
  // Smooth fall-off that reaches zero at the range, so lights switch in and out unseen.
  float falloff = clamp(1.0 - d2 / (r * r), 0.0, 1.0);
  float inside = float(all(greaterThanEqual(p, uPointClipMin[i])) && all(lessThanEqual(p, uPointClipMax[i])));
  return uPointRadiance[i] * (inside * falloff * falloff * max(dot(n, toLight * inversesqrt(max(d2, 1e-8))), 0.0));
}
#endif
#if SHADOWED_LIGHTS > 0
uniform samplerCubeShadow uShadow0;
#if SHADOWED_LIGHTS > 1
uniform samplerCubeShadow uShadow1;
#endif
// Per shadow map: x, y turn a distance along the cube face's axis into the stored depth
// (0.5 * (x - y / d) + 0.5), z is a texel's size at distance 1.
uniform vec3 uShadowDepth[SHADOWED_LIGHTS];

float shadowFactor(samplerCubeShadow map, int i, vec3 p, vec3 n) {
  vec3 fromLight = p - uPointPositionRange[i].xyz;
  vec3 a = abs(fromLight);
  float d = max(a.x, max(a.y, a.z));
  // Pushed off the surface by a texel and a half, then pulled slightly towards the lamp: no
  // surface shadows itself.
  vec3 q = fromLight + n * (1.5 * uShadowDepth[i].z * d);
  vec3 qa = abs(q);
  float dq = max(qa.x, max(qa.y, qa.z)) * 0.985;
  float ref = 0.5 * (uShadowDepth[i].x - uShadowDepth[i].y / max(dq, 1e-4)) + 0.5;
  return texture(map, vec4(q, ref));
}
#endif
#if OUTDOOR_LIGHTS
uniform float uPointOutdoor[POINT_LIGHTS];  // 1: an outdoor light, kept out of the rooms
uniform int uRoomCount;  // the rooms this object reaches into
uniform vec3 uRoomMin[MAX_ROOMS];
uniform vec3 uRoomMax[MAX_ROOMS];

float insideSomeRoom(vec3 p) {
  for (int i = 0; i < uRoomCount; ++i)
    if (all(greaterThanEqual(p, uRoomMin[i])) && all(lessThanEqual(p, uRoomMax[i]))) return 1.0;
  return 0.0;
}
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
  vec3 p = vWorldPosition;
  vec3 light = mix(uAmbientGround, uAmbient, n.y * 0.5 + 0.5) +
               uDirectionalRadiance * max(dot(n, -uDirectionalDirection), 0.0);
#if OUTDOOR_LIGHTS
  float indoors = insideSomeRoom(p);
#endif
)";

// The first #endif closes the LIT section opened in the head, so an unlit surface keeps its plain
// base colour. Emission is added after the light, which lets it show in full darkness, and before
// the fog, which therefore hides it with distance. Negative values are cut to 0 because sqrt is
// undefined for them; a linear 0.25 is written as 0.5.
const char* const kFragmentTail = R"(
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

// One line per point light, its index written out: a shadow map must be named, not indexed.
std::string pointLightTerms(const LitShaderKey& key) {
  // The text relies on names the head leaves in scope: `p`, `n`, `light` and, with outdoor lights,
  // `indoors`. Renaming one there breaks the variants that have point lights.
  std::string out;
  for (int i = 0; i < key.pointLights; ++i) {
    std::string n = std::to_string(i);
    out += "  {\n    vec3 c = pointLight(" + n + ", p, n)";
    // For an outdoor light at a point inside a room this is 1 - 1 * 1 = 0, so it adds nothing; an
    // indoor light has 0 in uPointOutdoor and keeps its full strength.
    if (key.outdoorLights) out += " * (1.0 - uPointOutdoor[" + n + "] * indoors)";
    out += ";\n";
    // Most pixels of a lamp's objects face away from it or lie outside its room: the shadow
    // lookup, the dearest part, is skipped wherever no light arrives.
    if (i < key.shadowedLights)
      out += "    if (c.x + c.y + c.z > 0.0) c *= shadowFactor(uShadow" + n + ", " + n + ", p, n);\n";
    // The braces give each light a `c` of its own; without them the second block would declare the
    // name twice.
    out += "    light += c;\n  }\n";
  }
  return out;
}

}  // namespace

// The head declares only uShadow0 and uShadow1, so a key may ask for at most two shadowed lights.
std::string litFragmentShader(const LitShaderKey& key) {
  // GLSL wants #version ahead of everything but comments and white space, so the defines follow
  // it.
  std::string source = "#version 330 core\n";
  source += "#define LIT " + std::to_string(key.lit ? 1 : 0) + "\n";
  source += "#define TEXTURED " + std::to_string(key.textured ? 1 : 0) + "\n";
  source += "#define FOG " + std::to_string(key.fog ? 1 : 0) + "\n";
  source += "#define PATTERNED " + std::to_string(key.patterned ? 1 : 0) + "\n";
  // Sizes uPatternGain; SceneRenderer uploads an array of the same table's size.
  source += "#define PATTERN_COUNT " + std::to_string(kSurfacePatternNames.size()) + "\n";
  // An unlit variant has no light sum to add to, so its point lights count as 0 whatever the key
  // says.
  int points = key.lit ? key.pointLights : 0;
  source += "#define POINT_LIGHTS " + std::to_string(points) + "\n";
  // Shadowed lights are the first of the point lights, so there can't be more of them: 2 point
  // lights with 3 shadowed ones in the key give 2.
  source += "#define SHADOWED_LIGHTS " + std::to_string(points > 0 ? std::min(key.shadowedLights, points) : 0) + "\n";
  source += "#define OUTDOOR_LIGHTS " + std::to_string(points > 0 && key.outdoorLights ? 1 : 0) + "\n";
  source += "#define MAX_ROOMS " + std::to_string(kMaxLightRooms) + "\n";
  // The generated blocks get the same limits as the defines, or they could call a function or name
  // a sampler that the preprocessor has left out.
  LitShaderKey terms = key;
  terms.pointLights = points;
  terms.shadowedLights = std::min(key.shadowedLights, points);
  // Without LIT neither `light` nor pointLight exists, so no terms are added.
  return source + kFragmentHead + (key.lit ? pointLightTerms(terms) : std::string()) + kFragmentTail;
}

}  // namespace engine::gl
