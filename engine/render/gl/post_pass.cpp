#include "engine/render/gl/post_pass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

namespace engine::gl {

namespace {

// A triangle that covers the screen, made from the vertex number alone (no buffer).
const char* const kVertex = R"(#version 330 core
out vec2 vUv;
void main() {
  vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Must match toneCurve in post_settings.h. Written for a software rasteriser, which pays for
// every instruction on every pixel: the stored square root of the light is already spaced
// nearly as sRGB is (gamma 2 against about 2.2), so exposure, curve and noise work on it as it
// is and it goes out unconverted; one texel read, one hash for both kinds of noise.
const char* const kFragment = R"(#version 330 core
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uScene;
uniform float uExposureRoot;  // the square root of the exposure: it scales the light
uniform float uShoulder;
uniform float uVignette;
uniform float uGrain;
uniform float uDither;
uniform uint uSeed;
uniform vec2 uAspect;  // x scaled so the vignette is round

// Straight to the shoulder, then a rational roll-off with the same slope that nears 1.
vec3 tone(vec3 x) {
  vec3 over = max(x - uShoulder, 0.0);
  float room = max(1.0 - uShoulder, 1e-4);
  return min(x, uShoulder) + over / (1.0 + over / room);
}

void main() {
  vec3 v = texelFetch(uScene, ivec2(gl_FragCoord.xy), 0).rgb * uExposureRoot;
  vec2 centred = (vUv - 0.5) * uAspect;
  float edge = clamp(dot(centred, centred) * 2.2 - 0.25, 0.0, 1.0);
  v = tone(v * (1.0 - uVignette * edge * edge));
  // A hash of the pixel and the frame: 16 bits for the grain, 16 for the dither.
  uvec2 p = uvec2(gl_FragCoord.xy);
  uint h = p.x * 0x8da6b343u ^ p.y * 0xd8163841u ^ uSeed * 0xcb1ab31fu;
  h ^= h >> 13u;
  h *= 0x5bd1e995u;
  h ^= h >> 15u;
  float grainNoise = float(h & 0xffffu) * (1.0 / 65535.0) - 0.5;
  float ditherNoise = float(h >> 16u) * (1.0 / 65535.0) - 0.5;
  // Grain shows most in the mid-tones, as on film.
  float luminance = dot(v, vec3(0.2126, 0.7152, 0.0722));
  float grain = grainNoise * uGrain * (0.3 + 2.0 * luminance * (1.0 - luminance));
  fragColor = vec4(v + (grain + ditherNoise * uDither * (1.0 / 255.0)), 1.0);
}
)";

}  // namespace

PostPass::PostPass() : program_(std::make_unique<GlProgram>("post", kVertex, kFragment)) {
  glGenVertexArrays(1, &vao_);
  const GlProgram& p = *program_;
  uScene_ = p.uniform("uScene");
  uExposure_ = p.uniform("uExposureRoot");
  uShoulder_ = p.uniform("uShoulder");
  uVignette_ = p.uniform("uVignette");
  uGrain_ = p.uniform("uGrain");
  uDither_ = p.uniform("uDither");
  uSeed_ = p.uniform("uSeed");
  uAspect_ = p.uniform("uAspect");
}

PostPass::~PostPass() { glDeleteVertexArrays(1, &vao_); }

void PostPass::draw(unsigned sceneTexture, int width, int height, const PostSettings& s, std::uint64_t frame) {
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  program_->use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, sceneTexture);
  glUniform1i(uScene_, 0);
  glUniform1f(uExposure_, std::sqrt(std::max(s.exposure, 0.0f)));
  glUniform1f(uShoulder_, s.toneShoulder);
  glUniform1f(uVignette_, s.vignette);
  glUniform1f(uGrain_, s.grain);
  glUniform1f(uDither_, s.dither);
  glUniform1ui(uSeed_, unsigned(frame & 0xffffffffu));
  glUniform2f(uAspect_, float(width) / float(std::max(height, 1)), 1.0f);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

}  // namespace engine::gl
