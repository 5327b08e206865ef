#pragma once
// Pieces of the scene that never move, merged into one mesh per place, shader, emission and the
// lamps that reach them, so a room's
// walls, floor and fixtures cost one draw instead of dozens. Only plain geometry is taken: an
// object carrying nothing but renderers and colliders, opaque, active when the merge is made. Every frame each merged
// piece is checked against what was merged (still there, active, enabled, not moved, same material); a piece that
// changed leaves its batch for good and is drawn on its own from then on, and the batch is remade without it. So
// switching an object off or moving it always shows, merged or not.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/light_rooms.h"
#include "engine/render/material.h"
#include "engine/render/primitive_mesh.h"

namespace engine {

class Light;
class MeshRenderer;

struct StaticBatch {
  std::uint64_t id = 0;        // unique for the life of the program (GPU copies are keyed by it)
  std::uint64_t revision = 0;  // grows each time the mesh is remade
  Material material;           // white: each piece's colour and pattern are in its vertices
  bool patterned = false;      // some piece wears a surface pattern
  MeshData mesh;               // world space
  vec3 boundsMin{0.0f}, boundsMax{0.0f};
  std::vector<const MeshRenderer*> members;
  // Each piece's box in the world: lights are given to a batch by what they reach of its pieces,
  // not of the box around them all.
  std::vector<std::pair<vec3, vec3>> pieceBoxes;
  bool empty() const { return members.empty(); }
};

class StaticBatches {
 public:
  // Side of the cube of space one batch gathers (about a room of the house, a storey high).
  static constexpr float kCellSize = 10.0f;
  static constexpr float kCellHeight = 3.6f;

  // Forgets every batch (a new scene).
  void clear();
  // Called once a frame with every active renderer of the scene, before drawing: merges on the
  // first call after clear(), then checks the pieces and remakes what changed. Pieces reached by
  // different point lights (of `lights`, at the merge) go to different batches, so a pixel of a
  // batch pays only for the lamps that reach its own piece. A lamp in one of `rooms` reaches
  // only pieces in its room, a lamp in none only pieces not wholly inside a room.
  void sync(const std::vector<MeshRenderer*>& activeRenderers, const std::vector<Light*>& lights,
            const std::vector<LightRoom>& rooms = {});
  // Whether this renderer is drawn as part of a batch this frame.
  bool merged(const MeshRenderer* renderer) const { return members_.count(renderer) != 0; }
  const std::vector<StaticBatch>& batches() const { return batches_; }
  // Pieces that left their batch since the merge (for tests and the benchmark's account).
  std::size_t evictedCount() const { return evicted_; }

 private:
  struct Member {
    std::size_t batch;
    std::uint64_t objectId;
    std::uint64_t version;  // the transform's world version when merged
    Material material;
    PrimitiveShape shape;
    std::uint64_t seenFrame = 0;
  };
  void build(const std::vector<MeshRenderer*>& renderers, const std::vector<Light*>& lights,
             const std::vector<LightRoom>& rooms);
  void evict(const MeshRenderer* renderer);
  void remake(StaticBatch& batch);

  bool built_ = false;
  std::uint64_t frame_ = 0;
  std::vector<StaticBatch> batches_;
  std::unordered_map<const MeshRenderer*, Member> members_;
  std::size_t evicted_ = 0;
  std::vector<bool> dirty_;
};

}  // namespace engine
