#include "engine/render/static_batches.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string_view>
#include <tuple>

#include "engine/core/object.h"
#include "engine/render/color_space.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_list.h"

namespace engine {

namespace {

// What an object may carry and still count as plain geometry: anything else (a script, a rigid
// body, an animation) is likely to move or switch it. Its parents are not asked: a door frame
// under a door's script is as fixed as a wall, and a piece a parent does move leaves its batch
// the first time it moves.
bool plainComponent(std::string_view type) {
  return type == "MeshRenderer" || type == "BoxCollider" || type == "SphereCollider" || type == "CapsuleCollider";
}

bool plainGeometry(const Object& object) {
  for (const auto& c : object.components())
    if (!plainComponent(c->typeName())) return false;
  return true;
}

bool sameLook(const Material& a, const Material& b) {
  return a.color == b.color && a.emission == b.emission && a.mainTexture == b.mainTexture && a.pattern == b.pattern &&
         a.shader == b.shader && a.renderQueue == b.renderQueue;
}

const MeshData& shapeMesh(PrimitiveShape shape) {
  static const auto meshes = [] {
    std::array<MeshData, kPrimitiveShapeNames.size()> all;
    for (auto& entry : kPrimitiveShapeNames) all[std::size_t(entry.value)] = buildPrimitive(entry.value);
    return all;
  }();
  return meshes[std::size_t(shape)];
}

// The piece's box in the world, from its shape's box in its own axes.
void worldBox(const mat4& model, PrimitiveShape shape, vec3& lo, vec3& hi) {
  vec3 half = primitiveHalfExtents(shape);
  vec3 centre = vec3(model[3]);
  vec3 extent{0.0f};
  for (int axis = 0; axis < 3; ++axis) extent += glm::abs(vec3(model[axis]) * half[axis]);
  lo = centre - extent;
  hi = centre + extent;
}

// Colour and pattern travel in the vertices; what stays per draw is the shader, the queue, a
// texture of the material's own, the emission (rare, and a vertex stream of it would cost every
// pixel) and the lamps that reach the pieces.
using BatchKey =
    std::tuple<int, int, int, const Shader*, int, std::string, float, float, float, std::vector<std::size_t>>;

BatchKey keyOf(const Material& m, vec3 centre, std::vector<std::size_t> lamps) {
  return {int(std::floor(centre.x / StaticBatches::kCellSize)),
          int(std::floor(centre.y / StaticBatches::kCellHeight)),
          int(std::floor(centre.z / StaticBatches::kCellSize)),
          m.shader,
          m.queue(),
          m.mainTexture.name,
          m.emission.r,
          m.emission.g,
          m.emission.b,
          std::move(lamps)};
}

struct Lamp {
  vec3 position;
  float range;
  int room;  // -1 outdoors
};

// Within the lamp's range, and on its side of the walls: its own room for a lamp in one, out of
// every room for a lamp in none.
bool lampReaches(const Lamp& lamp, const std::vector<LightRoom>& rooms, vec3 lo, vec3 hi) {
  if (glm::distance2(glm::clamp(lamp.position, lo, hi), lamp.position) >= lamp.range * lamp.range) return false;
  if (lamp.room >= 0) return rooms[std::size_t(lamp.room)].overlaps(lo, hi);
  for (const LightRoom& r : rooms)
    if (r.contains(lo) && r.contains(hi)) return false;
  return true;
}

std::uint64_t nextBatchId() {
  static std::uint64_t id = 0;
  return ++id;
}

}  // namespace

void StaticBatches::clear() {
  built_ = false;
  batches_.clear();
  members_.clear();
  dirty_.clear();
  evicted_ = 0;
}

void StaticBatches::build(const std::vector<MeshRenderer*>& renderers, const std::vector<Light*>& lights,
                          const std::vector<LightRoom>& rooms) {
  std::vector<Lamp> lamps;
  for (const Light* l : lights)
    if (l->isActiveAndEnabled() && l->lightType == LightType::Point)
      lamps.push_back({l->transform().position(), l->range, lightRoomAt(rooms, l->transform().position())});
  std::map<BatchKey, std::size_t> byKey;
  for (const MeshRenderer* r : renderers) {
    const Material* m = r->firstMaterial();
    if (!m || !r->isActiveAndEnabled() || m->transparent() || !plainGeometry(r->object())) continue;
    vec3 lo, hi;
    worldBox(r->transform().localToWorld(), r->shape, lo, hi);
    std::vector<std::size_t> reaching;
    for (std::size_t i = 0; i < lamps.size(); ++i)
      if (lampReaches(lamps[i], rooms, lo, hi)) reaching.push_back(i);
    auto [it, made] = byKey.try_emplace(keyOf(*m, 0.5f * (lo + hi), std::move(reaching)), batches_.size());
    if (made) {
      StaticBatch& b = batches_.emplace_back();
      b.id = nextBatchId();
      b.material = *m;
      b.material.color = Color{1, 1, 1, 1};
      b.material.pattern = SurfacePattern::None;
    }
    batches_[it->second].members.push_back(r);
    members_[r] = Member{it->second, r->object().id(), r->transform().worldVersion(), *m, r->shape};
  }
  dirty_.assign(batches_.size(), true);
}

void StaticBatches::evict(const MeshRenderer* renderer) {
  auto it = members_.find(renderer);
  if (it == members_.end()) return;
  StaticBatch& b = batches_[it->second.batch];
  b.members.erase(std::remove(b.members.begin(), b.members.end(), renderer), b.members.end());
  dirty_[it->second.batch] = true;
  members_.erase(it);
  ++evicted_;
}

void StaticBatches::sync(const std::vector<MeshRenderer*>& activeRenderers, const std::vector<Light*>& lights,
                         const std::vector<LightRoom>& rooms) {
  ++frame_;
  if (!built_) {
    build(activeRenderers, lights, rooms);
    built_ = true;
  }
  for (const MeshRenderer* r : activeRenderers) {
    auto it = members_.find(r);
    if (it == members_.end()) continue;
    Member& m = it->second;
    const Material* now = r->firstMaterial();
    bool unchanged = now && r->isActiveAndEnabled() && r->object().id() == m.objectId &&
                     r->transform().worldVersion() == m.version && r->shape == m.shape && sameLook(*now, m.material);
    if (unchanged)
      m.seenFrame = frame_;
    else
      evict(r);
  }
  // Pieces not among the active renderers were switched off or destroyed.
  std::vector<const MeshRenderer*> gone;
  for (auto& [r, m] : members_)
    if (m.seenFrame != frame_) gone.push_back(r);
  for (const MeshRenderer* r : gone) evict(r);
  for (std::size_t i = 0; i < batches_.size(); ++i)
    if (dirty_[i]) {
      remake(batches_[i]);
      dirty_[i] = false;
    }
}

void StaticBatches::remake(StaticBatch& batch) {
  ++batch.revision;
  batch.mesh.vertices.clear();
  batch.mesh.indices.clear();
  batch.pieceBoxes.clear();
  batch.boundsMin = vec3(std::numeric_limits<float>::max());
  batch.boundsMax = vec3(std::numeric_limits<float>::lowest());
  batch.patterned = false;
  for (const MeshRenderer* r : batch.members) {
    const Material& look = members_.at(r).material;
    // A texture of the material's own wins over a pattern, as on a single draw.
    SurfacePattern pattern = look.mainTexture.empty() ? look.pattern : SurfacePattern::None;
    batch.patterned |= pattern != SurfacePattern::None;
    float tile = patternTileSize(pattern);
    const Transform& t = r->transform();
    mat4 model = t.localToWorld();
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    vec3 scale = glm::abs(t.lossyScale());
    vec3 color = linearRgb(look.color);
    const MeshData& shape = shapeMesh(r->shape);
    auto& box = batch.pieceBoxes.emplace_back();
    worldBox(model, r->shape, box.first, box.second);
    auto first = static_cast<std::uint32_t>(batch.mesh.vertices.size());
    for (const MeshVertex& v : shape.vertices) {
      MeshVertex out;
      out.position = vec3(model * vec4(v.position, 1.0f));
      out.normal = glm::normalize(normalMatrix * v.normal);
      out.uv = pattern != SurfacePattern::None ? patternUv(v.position, v.normal, scale, tile) : v.uv;
      out.color = color;
      out.patternLayer = float(pattern);
      batch.boundsMin = glm::min(batch.boundsMin, out.position);
      batch.boundsMax = glm::max(batch.boundsMax, out.position);
      batch.mesh.vertices.push_back(out);
    }
    // A mirrored piece turns its triangles round, as a single draw would with its front face.
    bool mirrored = glm::determinant(glm::mat3(model)) < 0;
    for (std::size_t i = 0; i + 2 < shape.indices.size(); i += 3) {
      batch.mesh.indices.push_back(first + shape.indices[i]);
      batch.mesh.indices.push_back(first + shape.indices[mirrored ? i + 2 : i + 1]);
      batch.mesh.indices.push_back(first + shape.indices[mirrored ? i + 1 : i + 2]);
    }
  }
  if (batch.members.empty()) batch.boundsMin = batch.boundsMax = vec3(0.0f);
}

}  // namespace engine
