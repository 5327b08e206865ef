/*
 * Renders scene depth as seen from each shadowed light into the six faces of a cube map. update()
 * pairs light i with slot i, reallocates the slot's texture when the size differs, and passes
 * stale slots to draw(). draw() culls the casters for each face, hashes what is left and
 * rasterises only faces whose hash changed. Slots keep their textures, hashes and depth constants
 * between frames, while one framebuffer serves them all. Every step needs a current GL context.
 */
#include "engine/render/gl/shadow_maps.h"

#include <algorithm>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace engine::gl {

namespace {

const char* const kDepthVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0)); }
)";

const char* const kDepthFragmentShader = R"(#version 330 core
void main() {}
)";

// Near plane of the faces: close, so a shade hung near the bulb still shadows what it covers.
constexpr float kNear = 0.05f;

struct Face {
  vec3 forward, up;
};
// GL's cube face order and orientation; the lit shader samples with the world vector.
constexpr std::array<Face, 6> kFaces{{
    {{1, 0, 0}, {0, -1, 0}},
    {{-1, 0, 0}, {0, -1, 0}},
    {{0, 1, 0}, {0, 0, 1}},
    {{0, -1, 0}, {0, 0, -1}},
    {{0, 0, 1}, {0, -1, 0}},
    {{0, 0, -1}, {0, -1, 0}},
}};

// Builds the six clip planes from the matrix rows; the transpose is there because glm indexes
// columns. The planes are not normalised, so the radius is scaled by the normal's length instead.
// A sphere just outside a corner may still pass, which costs a draw but loses no shadow.
bool sphereInView(const mat4& viewProjection, vec3 centre, float radius) {
  mat4 m = glm::transpose(viewProjection);
  const vec4 planes[6] = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
  for (vec4 p : planes)
    if (glm::dot(vec3(p), centre) + p.w < -radius * glm::length(vec3(p))) return false;
  return true;
}

}  // namespace

ShadowMaps::ShadowMaps() {
  program_ = std::make_unique<GlProgram>("shadow depth", kDepthVertexShader, kDepthFragmentShader);
  model_ = program_->uniform("uModel");
  viewProjection_ = program_->uniform("uViewProjection");
  glGenFramebuffers(1, &framebuffer_);
}

ShadowMaps::~ShadowMaps() {
  for (Slot& s : slots_)
    if (s.texture) glDeleteTextures(1, &s.texture);
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
}

void ShadowMaps::update(const RenderList& list, int size, const PrimitiveMeshes& meshes) {
  if (list.shadows.empty()) return;
  GLint previousFramebuffer = 0;
  GLint viewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previousFramebuffer);
  glGetIntegerv(GL_VIEWPORT, viewport);
  bool drewAny = false;
  for (std::size_t i = 0; i < list.shadows.size() && i < slots_.size(); ++i) {
    Slot& slot = slots_[i];
    const ShadowedLight& shadowed = list.shadows[i];
    if (slot.size != size) {
      if (slot.texture) glDeleteTextures(1, &slot.texture);
      glGenTextures(1, &slot.texture);
      glBindTexture(GL_TEXTURE_CUBE_MAP, slot.texture);
      for (int f = 0; f < 6; ++f)
        glTexImage2D(GLenum(GL_TEXTURE_CUBE_MAP_POSITIVE_X + f), 0, GL_DEPTH_COMPONENT24, size, size, 0,
                     GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
      // Linear filtering on a compared depth map: four taps, a softer edge for free.
      glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
      glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
      slot.size = size;
      // The new storage holds no depths yet, so the old hashes must not let a face be skipped.
      slot.drawn = false;
    }
    if (slot.drawn && slot.revision == shadowed.revision) continue;
    draw(slot, list, shadowed, meshes);
    slot.revision = shadowed.revision;
    slot.drawn = true;
    drewAny = true;
  }
  if (drewAny) {
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previousFramebuffer));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_CULL_FACE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  }
}

void ShadowMaps::draw(Slot& slot, const RenderList& list, const ShadowedLight& shadowed,
                      const PrimitiveMeshes& meshes) {
  const PointLightItem& light = list.pointLights.at(std::size_t(shadowed.light));
  // Keeps far above near, so the divisions below cannot hit zero: a range of 0.02 gives far = 0.1.
  float far = std::max(light.range, kNear * 2);
  // Depth at distance d is x - y / d, in -1..1. With far = 10, x is about 1.01005 and y about
  // 0.1005, giving -1 at d = 0.05 and 1 at d = 10. A 90 degree face is 2 units wide at distance 1,
  // hence 2 / size for a texel.
  slot.depth = vec3((far + kNear) / (far - kNear), 2 * far * kNear / (far - kNear), 2.0f / float(slot.size));
  mat4 projection = glm::perspective(glm::radians(90.0f), 1.0f, kNear, far);

  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, slot.size, slot.size);
  // Both settings belong to the bound framebuffer, so they follow the bind; with no colour
  // attachment it could count as incomplete otherwise.
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // glClear obeys the depth mask too, so a mask left off would keep old depths in the face.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  // Both sides of every shape: thin walls must stop light from either side.
  glDisable(GL_CULL_FACE);
  // Pushes stored depths back a little, more on slopes, so that a lit surface does not shadow
  // itself through rounding.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 2.0f);
  program_->use();
  for (std::size_t f = 0; f < kFaces.size(); ++f) {
    mat4 viewProjection = projection * glm::lookAt(light.position, light.position + kFaces[f].forward, kFaces[f].up);
    faceCasters_.clear();
    // FNV-1a over the light's position and far plane, then the casters this face sees, in list
    // order. The light is included because moving it changes the depths even when the same casters
    // stay in view.
    std::uint64_t revision = 14695981039346656037ull;
    for (float v : {light.position.x, light.position.y, light.position.z, far}) {
      const auto* bytes = reinterpret_cast<const unsigned char*>(&v);
      for (std::size_t i = 0; i < sizeof v; ++i) revision = (revision ^ bytes[i]) * 1099511628211ull;
    }
    for (const ShadowCaster& c : shadowed.casters) {
      vec3 s(glm::length(vec3(c.model[0])), glm::length(vec3(c.model[1])), glm::length(vec3(c.model[2])));
      // The largest axis scale keeps the whole shape inside the sphere: axis lengths 1, 3 and 0.5
      // triple the primitive's radius.
      float radius = primitiveBoundingRadius(c.shape) * std::max({s.x, s.y, s.z});
      if (!sphereInView(viewProjection, vec3(c.model[3]), radius)) continue;
      faceCasters_.push_back(&c);
      const auto* bytes = reinterpret_cast<const unsigned char*>(&c.model);
      for (std::size_t i = 0; i < sizeof c.model; ++i) revision = (revision ^ bytes[i]) * 1099511628211ull;
      revision = (revision ^ std::uint64_t(c.shape)) * 1099511628211ull;
    }
    if (slot.drawn && slot.faceRevision[f] == revision) continue;
    slot.faceRevision[f] = revision;
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GLenum(GL_TEXTURE_CUBE_MAP_POSITIVE_X + int(f)),
                           slot.texture, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      throw std::runtime_error("depth cube maps for shadows are not supported by this driver");
    glClear(GL_DEPTH_BUFFER_BIT);
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    for (const ShadowCaster* c : faceCasters_) {
      glUniformMatrix4fv(model_, 1, GL_FALSE, glm::value_ptr(c->model));
      const GlMesh& mesh = meshes.get(c->shape);
      mesh.bind();
      mesh.draw();
    }
    ++facesDrawn_;
  }
}

}  // namespace engine::gl
