#pragma once
// Depth cube maps of the lamps that cast shadows, one per shadowed light of the frame. A map is
// drawn again only when its light's revision (the light and everything in its reach) or the
// size changes: lamps and walls stand still, so most frames draw none. Even then only the faces
// that see something move are drawn again.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <epoxy/gl.h>

#include "engine/core/math.h"
#include "engine/render/gl/gl_mesh.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/quality.h"
#include "engine/render/render_list.h"

namespace engine::gl {

class ShadowMaps {
 public:
  ShadowMaps();
  ~ShadowMaps();
  ShadowMaps(const ShadowMaps&) = delete;
  ShadowMaps& operator=(const ShadowMaps&) = delete;

  // Brings the maps up to the list's shadowed lights. Leaves the framebuffer and viewport as
  // they were.
  void update(const RenderList& list, int size, const PrimitiveMeshes& meshes);

  GLuint texture(int slot) const { return slots_[std::size_t(slot)].texture; }
  // x, y: turn a distance along a face's axis into the stored depth; z: a texel at distance 1.
  vec3 depthParameters(int slot) const { return slots_[std::size_t(slot)].depth; }
  // Cube faces drawn since the start: each is a pass over the casters.
  std::uint64_t facesDrawn() const { return facesDrawn_; }

 private:
  struct Slot {
    GLuint texture = 0;
    int size = 0;
    std::uint64_t revision = 0;
    std::array<std::uint64_t, 6> faceRevision{};  // of the casters each face sees
    bool drawn = false;
    vec3 depth{0.0f};
  };
  void draw(Slot& slot, const RenderList& list, const ShadowedLight& shadowed, const PrimitiveMeshes& meshes);

  std::vector<const ShadowCaster*> faceCasters_;  // reused, to spare an allocation per face

  std::array<Slot, kMaxShadowedLights> slots_{};
  std::unique_ptr<GlProgram> program_;
  GLint model_ = -1, viewProjection_ = -1;
  GLuint framebuffer_ = 0;
  std::uint64_t facesDrawn_ = 0;
};

}  // namespace engine::gl
