#include "engine/render/gl/scene_renderer.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gl/lit_shader.h"
#include "engine/render/material.h"
#include "engine/render/quality.h"

namespace engine::gl {

namespace {
vec3 rgb(const Color& c) { return {c.r, c.g, c.b}; }
}  // namespace

SceneRenderer::SceneRenderer(TextureCache& textures)
    : textures_(textures), program_("lit", kLitVertexShader, kLitFragmentShader) {
  const GlProgram& p = program_;
  u_ = {p.uniform("uModel"), p.uniform("uNormalMatrix"), p.uniform("uViewProjection"),
        p.uniform("uColor"), p.uniform("uEmission"), p.uniform("uLit"), p.uniform("uTextured"), p.uniform("uTexture"),
        p.uniform("uAmbient"), p.uniform("uDirectionalDirection"), p.uniform("uDirectionalRadiance"),
        p.uniform("uPointCount"), p.uniform("uPointPositionRange"), p.uniform("uPointRadiance"),
        p.uniform("uCameraPosition"), p.uniform("uFogEnabled"), p.uniform("uFogColor"), p.uniform("uFogStart"),
        p.uniform("uFogEnd")};
}

void SceneRenderer::setFrameUniforms(const RenderList& list) {
  mat4 viewProjection = list.projection * list.view;
  glUniformMatrix4fv(u_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3fv(u_.ambient, 1, glm::value_ptr(rgb(list.ambient)));
  vec3 dirDirection = list.directional ? list.directional->direction : vec3(0, -1, 0);
  vec3 dirRadiance = list.directional ? list.directional->radiance : vec3(0);
  glUniform3fv(u_.directionalDirection, 1, glm::value_ptr(dirDirection));
  glUniform3fv(u_.directionalRadiance, 1, glm::value_ptr(dirRadiance));

  vec4 positionRange[kMaxPointLights];
  vec3 radiance[kMaxPointLights];
  int count = std::min(int(list.pointLights.size()), kMaxPointLights);
  for (int i = 0; i < count; ++i) {
    const PointLightItem& p = list.pointLights[std::size_t(i)];
    positionRange[i] = vec4(p.position, std::max(p.range, 1e-3f));
    radiance[i] = p.radiance;
  }
  glUniform1i(u_.pointCount, count);
  if (count > 0) {
    glUniform4fv(u_.pointPositionRange, count, glm::value_ptr(positionRange[0]));
    glUniform3fv(u_.pointRadiance, count, glm::value_ptr(radiance[0]));
  }

  glUniform3fv(u_.cameraPosition, 1, glm::value_ptr(list.cameraPosition));
  glUniform1i(u_.fogEnabled, list.fog.enabled ? 1 : 0);
  glUniform3fv(u_.fogColor, 1, glm::value_ptr(rgb(list.fog.color)));
  glUniform1f(u_.fogStart, list.fog.startDistance);
  glUniform1f(u_.fogEnd, list.fog.endDistance);
  glUniform1i(u_.texture, 0);
}

void SceneRenderer::drawItem(const DrawItem& item) {
  const Material& m = *item.material;
  bool transparent = m.transparent();
  if (transparent) {
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
  } else {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
  }
  // A mirrored object (negative scale) turns its triangles round.
  glFrontFace(glm::determinant(glm::mat3(item.model)) < 0 ? GL_CCW : GL_CW);

  glUniformMatrix4fv(u_.model, 1, GL_FALSE, glm::value_ptr(item.model));
  glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
  glUniformMatrix3fv(u_.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
  glUniform4f(u_.color, m.color.r, m.color.g, m.color.b, transparent ? m.color.a : 1.0f);
  glUniform3fv(u_.emission, 1, glm::value_ptr(rgb(m.emission)));
  glUniform1i(u_.lit, m.shader->lit ? 1 : 0);
  GLuint texture = textures_.get(m.mainTexture.name);
  glUniform1i(u_.textured, texture ? 1 : 0);
  if (texture) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
  }
  const GlMesh& mesh = meshes_.get(item.shape);
  mesh.bind();
  mesh.draw();
}

void SceneRenderer::draw(const RenderList& list, int width, int height) {
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(list.clearColor.r, list.clearColor.g, list.clearColor.b, 1.0f);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Triangles are wound so that they look clockwise from outside once on screen (see
  // primitive_mesh.h and the flip in Camera::viewMatrix).
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

  program_.use();
  setFrameUniforms(list);
  for (const DrawItem& item : list.items) drawItem(item);

  glBindVertexArray(0);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glFrontFace(GL_CCW);
}

}  // namespace engine::gl
