/*
 * Draws a render list with the lit shader. draw() brings the shadow maps up to date, clears the
 * target, and hands the items in list order to drawItem(), which works out the shader variant each
 * needs, fetches it through use(), uploads the object's values and draws its mesh. Variants and
 * the meshes of static batches are kept between frames; the frame counter tells which variants
 * already have this frame's values and which batch meshes have gone unused. The list pointer is
 * set only around the item loop, and drawItem() and setFrameUniforms() depend on it.
 */
#include "engine/render/gl/scene_renderer.h"

#include <algorithm>
#include <array>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/color_space.h"
#include "engine/render/material.h"
#include "engine/render/quality.h"
#include "engine/render/static_batches.h"

namespace engine::gl {

namespace {
// Converts nothing, unlike linearRgb: it serves the ambient lights, which the shader takes as
// linear.
vec3 rgb(const Color& c) { return {c.r, c.g, c.b}; }
// A batch's GPU copy not drawn for this many frames is let go (its scene is gone, most likely).
constexpr std::uint64_t kBatchMeshKeepFrames = 600;
}  // namespace

SceneRenderer::SceneRenderer(TextureCache& textures) : textures_(textures) {
  use(LitShaderKey{});  // the commonest variant; also proves the shader compiles at start-up
}

// Variants are found by key.index(), so a new key field that changes the shader text must also get
// bits there, or two different shaders would share one entry. Lit with fog, 3 point lights and 1
// shadowed is 1 + 4 + 48 + 256 = 309.
SceneRenderer::Variant& SceneRenderer::use(const LitShaderKey& key) {
  auto [it, made] = variants_.try_emplace(key.index());
  Variant& v = it->second;
  if (made) {
    std::string fragment = litFragmentShader(key);
    v.program = std::make_unique<GlProgram>("lit", kLitVertexShader, fragment.c_str());
    const GlProgram& p = *v.program;
    // Filled by position: the order must follow the members of Uniforms. GL gives location -1 for
    // a uniform the variant leaves out, and glUniform calls ignore it, so callers need not ask
    // which ones exist.
    v.u = {p.uniform("uModel"),
           p.uniform("uNormalMatrix"),
           p.uniform("uViewProjection"),
           p.uniform("uColor"),
           p.uniform("uEmission"),
           p.uniform("uTexture"),
           p.uniform("uAmbient"),
           p.uniform("uAmbientGround"),
           p.uniform("uDirectionalDirection"),
           p.uniform("uDirectionalRadiance"),
           p.uniform("uPointPositionRange"),
           p.uniform("uPointRadiance"),
           p.uniform("uPointClipMin"),
           p.uniform("uPointClipMax"),
           p.uniform("uPointOutdoor"),
           p.uniform("uShadow0"),
           p.uniform("uShadow1"),
           p.uniform("uShadowDepth"),
           p.uniform("uRoomCount"),
           p.uniform("uRoomMin"),
           p.uniform("uRoomMax"),
           p.uniform("uCameraPosition"),
           p.uniform("uFogColor"),
           p.uniform("uFogStart"),
           p.uniform("uFogEnd"),
           p.uniform("uPatterns"),
           p.uniform("uPatternLayer"),
           p.uniform("uPatternGain"),
           p.uniform("uPatternUv"),
           p.uniform("uObjectScale"),
           p.uniform("uTileSize")};
  }
  // Neighbouring items with the same variant skip the program switch.
  if (current_ != &v) {
    v.program->use();
    current_ = &v;
  }
  // Uniform values stay with their program, so each variant needs the frame's values once, on its
  // first use in that frame. Without a list, as at start-up, there is nothing to upload yet.
  if (list_ && v.frameUniformsSet != frame_) {
    setFrameUniforms(v.u);
    v.frameUniformsSet = frame_;
  }
  return v;
}

// Writes to the program in use, so the variant must be made current first, as use() does.
void SceneRenderer::setFrameUniforms(const Uniforms& u) {
  const RenderList& list = *list_;
  mat4 viewProjection = list.projection * list.view;
  glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3fv(u.ambient, 1, glm::value_ptr(rgb(list.ambient)));
  glUniform3fv(u.ambientGround, 1, glm::value_ptr(rgb(list.ambientGround)));
  // With no directional light the zero radiance cancels the term, and the direction is a mere
  // filler.
  vec3 dirDirection = list.directional ? list.directional->direction : vec3(0, -1, 0);
  vec3 dirRadiance = list.directional ? list.directional->radiance : vec3(0);
  glUniform3fv(u.directionalDirection, 1, glm::value_ptr(dirDirection));
  glUniform3fv(u.directionalRadiance, 1, glm::value_ptr(dirRadiance));
  glUniform3fv(u.cameraPosition, 1, glm::value_ptr(list.cameraPosition));
  glUniform3fv(u.fogColor, 1, glm::value_ptr(linearRgb(list.fog.color)));
  glUniform1f(u.fogStart, list.fog.startDistance);
  glUniform1f(u.fogEnd, list.fog.endDistance);
  glUniform1i(u.texture, 0);
  // Every sampler needs a unit of its own type, used or not.
  glUniform1i(u.patterns, kPatternTextureUnit);
  glUniform1i(u.shadow0, kShadowTextureUnit);
  glUniform1i(u.shadow1, kShadowTextureUnit + 1);
  // Indexed by the enum's value, not the place in the table, because the shader looks the gain up
  // by layer number.
  float gains[kSurfacePatternNames.size()];
  for (auto& entry : kSurfacePatternNames) gains[std::size_t(entry.value)] = patternGain(entry.value);
  glUniform1fv(u.patternGain, GLsizei(kSurfacePatternNames.size()), gains);
}

// The key comes first: use() makes its variant current, and every uniform set after that goes to
// that program.
void SceneRenderer::drawItem(const DrawItem& item) {
  const Material& m = *item.material;
  GLuint texture = textures_.get(m.mainTexture.name);
  // A texture of the material's own wins over a pattern (merged geometry settled this per piece).
  bool pattern =
      list_->surfacePatterns && (item.batch ? item.batch->patterned : !texture && m.pattern != SurfacePattern::None);
  LitShaderKey key;
  key.lit = m.shader->lit;
  key.textured = texture != 0;
  key.patterned = pattern;
  key.fog = list_->fog.enabled;
  // Lights past the limit are dropped in the item's own order, before shadowed ones are moved to
  // the front.
  key.pointLights = key.lit ? std::min(item.lightCount, kMaxPointLights) : 0;
  // The shader takes the shadowed lights first.
  std::array<const PointLightItem*, kMaxPointLights> lights{};
  // Two passes keep the order within each group: lights whose shadow values are -1, 0, -1, 1 end
  // up as the second, fourth, first and third.
  int placed = 0;
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < key.pointLights; ++i) {
      const PointLightItem& p = list_->pointLights.at(item.lights[std::size_t(i)]);
      if ((p.shadow >= 0) == (pass == 0)) lights[std::size_t(placed++)] = &p;
    }
  for (int i = 0; i < key.pointLights; ++i) {
    // Counts the unbroken run of shadowed lights at the front. An item may carry at most
    // kMaxShadowedLights of them, the room shadowDepth has below.
    if (lights[std::size_t(i)]->shadow >= 0 && key.shadowedLights == i) ++key.shadowedLights;
    // Only an object reaching into a room pays for keeping outdoor light out of it.
    key.outdoorLights = key.outdoorLights || (lights[std::size_t(i)]->outdoor && item.rooms != 0);
  }
  const Uniforms& u = use(key).u;

  // Transparent surfaces are still hidden by nearer opaque ones but leave no depth, so they don't
  // block what is drawn behind them later.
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

  glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(item.model));
  // The inverse transpose keeps normals at right angles to a surface stretched unevenly: a scale
  // of (2, 1, 1) halves a normal's x. It needs a model matrix with an inverse, so no axis may have
  // scale 0. The fragment shader restores the unit length.
  glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
  glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
  vec3 color = linearRgb(m.color);
  // Opaque materials write alpha 1 whatever their colour says.
  glUniform4f(u.color, color.x, color.y, color.z, transparent ? m.color.a : 1.0f);
  glUniform3fv(u.emission, 1, glm::value_ptr(linearRgb(m.emission)));
  // Merged geometry carries its pattern coordinates; a single shape works them out from its size.
  bool patternFromSize = pattern && !item.batch;
  // Set on every draw, as the program still holds the previous item's value. The scale and tile
  // size are read only when this is 1.
  glUniform1i(u.patternUv, patternFromSize ? 1 : 0);
  if (patternFromSize) {
    // The length of each matrix column is the scale along that axis, without its sign: a mirrored
    // (-2, 1, 1) gives (2, 1, 1).
    vec3 scale{glm::length(vec3(item.model[0])), glm::length(vec3(item.model[1])), glm::length(vec3(item.model[2]))};
    glUniform3fv(u.objectScale, 1, glm::value_ptr(scale));
    glUniform1f(u.tileSize, patternTileSize(m.pattern));
  }
  if (pattern) {
    // The shader adds this to the vertex's own layer, so a batch passes 0 to leave its layers as
    // they are.
    glUniform1f(u.patternLayer, item.batch ? 0.0f : float(m.pattern));
    glActiveTexture(GLenum(GL_TEXTURE0 + kPatternTextureUnit));
    glBindTexture(GL_TEXTURE_2D_ARRAY, patterns_.array());
  }
  if (key.pointLights > 0) {
    vec4 positionRange[kMaxPointLights];
    vec3 radiance[kMaxPointLights], clipMin[kMaxPointLights], clipMax[kMaxPointLights];
    float outdoor[kMaxPointLights];
    vec3 shadowDepth[kMaxShadowedLights];
    for (int i = 0; i < key.pointLights; ++i) {
      const PointLightItem& p = *lights[std::size_t(i)];
      // The fall-off divides by the range squared, so the range is kept above zero.
      positionRange[i] = vec4(p.position, std::max(p.range, 1e-3f));
      radiance[i] = p.radiance;
      clipMin[i] = p.clipMin;
      clipMax[i] = p.clipMax;
      outdoor[i] = p.outdoor ? 1.0f : 0.0f;
      if (i < key.shadowedLights) {
        // The map is chosen by the light's shadow number, the texture unit by its place in the
        // sorted order: a light in place 0 with shadow 1 puts map 1 on the first shadow unit,
        // which uShadow0 reads.
        shadowDepth[i] = shadows_.depthParameters(p.shadow);
        glActiveTexture(GLenum(GL_TEXTURE0 + kShadowTextureUnit + i));
        glBindTexture(GL_TEXTURE_CUBE_MAP, shadows_.texture(p.shadow));
      }
    }
    glUniform4fv(u.pointPositionRange, key.pointLights, glm::value_ptr(positionRange[0]));
    glUniform3fv(u.pointRadiance, key.pointLights, glm::value_ptr(radiance[0]));
    glUniform3fv(u.pointClipMin, key.pointLights, glm::value_ptr(clipMin[0]));
    glUniform3fv(u.pointClipMax, key.pointLights, glm::value_ptr(clipMax[0]));
    if (key.outdoorLights) {
      glUniform1fv(u.pointOutdoor, key.pointLights, outdoor);
      // item.rooms has one bit per room in the list. The chosen boxes are packed together: bits 0
      // and 2 fill entries 0 and 1 with a count of 2, and the shader's loop stops at that count.
      vec3 lo[kMaxLightRooms], hi[kMaxLightRooms];
      int rooms = 0;
      for (std::size_t r = 0; r < list_->rooms.size() && r < std::size_t(kMaxLightRooms); ++r)
        if (item.rooms & (1u << r)) {
          lo[rooms] = list_->rooms[r].min;
          hi[rooms++] = list_->rooms[r].max;
        }
      glUniform1i(u.roomCount, rooms);
      glUniform3fv(u.roomMin, rooms, glm::value_ptr(lo[0]));
      glUniform3fv(u.roomMax, rooms, glm::value_ptr(hi[0]));
    }
    if (key.shadowedLights > 0) glUniform3fv(u.shadowDepth, key.shadowedLights, glm::value_ptr(shadowDepth[0]));
  }
  if (texture) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
  }
  const GlMesh& mesh = item.batch ? batchMesh(*item.batch) : meshes_.get(item.shape);
  mesh.bind();
  mesh.draw();
}

// A new entry has no mesh yet, so it is uploaded here; later calls upload again only when the
// batch's revision differs from the stored one.
const GlMesh& SceneRenderer::batchMesh(const StaticBatch& batch) {
  BatchMesh& b = batchMeshes_[batch.id];
  if (!b.mesh || b.revision != batch.revision) {
    b.mesh = std::make_unique<GlMesh>(batch.mesh);
    b.revision = batch.revision;
  }
  // Stamped on every request, rebuilt or not, or a batch in steady use would be dropped.
  b.usedFrame = frame_;
  return *b.mesh;
}

void SceneRenderer::dropUnusedBatchMeshes() {
  // A mesh last used in frame 100 is kept through frame 700 and erased in frame 701. erase()
  // returns the next entry, which keeps the walk valid.
  for (auto it = batchMeshes_.begin(); it != batchMeshes_.end();)
    it = frame_ - it->second.usedFrame > kBatchMeshKeepFrames ? batchMeshes_.erase(it) : std::next(it);
}

void SceneRenderer::draw(const RenderList& list, int width, int height, int shadowMapSize) {
  // Must come before the items, which read the finished maps and their depth parameters.
  shadows_.update(list, shadowMapSize, meshes_);
  glEnable(GL_TEXTURE_CUBE_MAP_SEAMLESS);
  glViewport(0, 0, width, height);
  // Clearing obeys the scissor box too, so one left on would limit it to a part of the target.
  glDisable(GL_SCISSOR_TEST);
  vec3 clear = glm::sqrt(linearRgb(list.clearColor));  // stored as the lit shader stores light
  glClearColor(clear.x, clear.y, clear.z, 1.0f);
  // glClear leaves depth alone while depth writes are off.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Triangles are wound so that they look clockwise from outside once on screen (see
  // primitive_mesh.h and the flip in Camera::viewMatrix).
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // The blend mixes the stored square roots, not linear light: 0.8 at alpha 0.25 over 0.4 gives
  // 0.2 + 0.3 = 0.5.
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

  // Raised before the loop, so the stamps of the last frame no longer match and each variant gets
  // fresh values.
  ++frame_;
  list_ = &list;
  current_ = nullptr;  // another renderer may have changed the program since the last frame
  // Nothing is sorted here: blended items depend on the list placing them after what should show
  // through.
  for (const DrawItem& item : list.items) drawItem(item);
  // The list belongs to the caller and may be gone after this call.
  list_ = nullptr;
  // Runs after the loop, when the batches just drawn carry the current frame number.
  dropUnusedBatchMeshes();

  // Unbinding keeps later index buffer bindings out of the last mesh's vertex array. The lines
  // below put blending, depth writes and winding back to GL's defaults; depth testing and culling
  // stay on.
  glBindVertexArray(0);
  glActiveTexture(GL_TEXTURE0);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glFrontFace(GL_CCW);
}

}  // namespace engine::gl
