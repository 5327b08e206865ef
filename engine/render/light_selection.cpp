#include "engine/render/light_selection.h"

#include <algorithm>
#include <cstring>

#include "engine/core/scene.h"
#include "engine/render/light.h"
#include "engine/render/render_system.h"
#include "engine/render/static_batches.h"

namespace engine {

namespace {

constexpr std::size_t kMaxFrameLights = 255;  // items index the frame's lights with a byte
// A lamp of the camera's room outranks every other lamp on what it touches in that room, so
// even a one-light level lights the room the player stands in by its own lamp.
constexpr float kCameraRoomWeight = 8.0f;
// A shadowed lamp seen from another room mostly reaches it only through an opening.
constexpr float kThroughOpeningWeight = 0.5f;
// A lamp that adds less than this share of what the strongest adds at an object is left out:
// it would cost every pixel of the object and change nothing one could see.
constexpr float kNegligibleShare = 0.03f;
// A lamp's own shade or fitting (a box around the bulb, grown by this much) casts no shadow:
// it would put the whole room in the dark.
constexpr float kFittingMargin = 0.25f;

float brightness(const PointLightItem& l) { return std::max({l.radiance.x, l.radiance.y, l.radiance.z}); }

// How much a point light matters to the view: its brightness, less the farther its reach
// stays from the camera.
float importance(const PointLightItem& l, vec3 eye) {
  float gap = std::max(0.0f, glm::distance(eye, l.position) - l.range);
  return brightness(l) / (1.0f + gap);
}

bool insideSomeRoom(const std::vector<LightRoom>& rooms, vec3 boxMin, vec3 boxMax) {
  for (const LightRoom& r : rooms)
    if (r.contains(boxMin) && r.contains(boxMax)) return true;
  return false;
}

std::uint32_t roomsReached(const std::vector<LightRoom>& rooms, vec3 boxMin, vec3 boxMax) {
  std::uint32_t mask = 0;
  for (std::size_t i = 0; i < rooms.size() && i < std::size_t(kMaxLightRooms); ++i)
    if (rooms[i].overlaps(boxMin, boxMax)) mask |= 1u << i;
  return mask;
}

// Whether the light may reach the object's box at all: its clip box, and for an outdoor light
// an object that is not wholly inside a room.
bool mayReach(const RenderList& list, const PointLightItem& l, vec3 boxMin, vec3 boxMax) {
  if (glm::any(glm::greaterThan(boxMin, l.clipMax)) || glm::any(glm::lessThan(boxMax, l.clipMin))) return false;
  return !l.outdoor || !insideSomeRoom(list.rooms, boxMin, boxMax);
}

void hashBytes(std::uint64_t& h, const void* data, std::size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;  // FNV-1a
}

// Everything opaque that can throw a shadow within the light's reach.
ShadowedLight gatherCasters(const std::vector<SceneShape>& opaque, const PointLightItem& l, int index) {
  ShadowedLight s{index, {}, 14695981039346656037ull};
  hashBytes(s.revision, &l.position, sizeof l.position);
  hashBytes(s.revision, &l.range, sizeof l.range);
  for (const SceneShape& c : opaque) {
    vec3 nearest = glm::clamp(l.position, c.boundsMin, c.boundsMax);
    if (glm::distance2(nearest, l.position) >= l.range * l.range) continue;
    if (glm::all(glm::greaterThan(l.position, c.boundsMin - kFittingMargin)) &&
        glm::all(glm::lessThan(l.position, c.boundsMax + kFittingMargin))) {
      // Near enough to be its fitting: measured in the shape's own axes, where its box is exact.
      vec3 local = vec3(glm::inverse(c.model) * vec4(l.position, 1.0f));
      vec3 scale =
          glm::max(vec3(glm::length(vec3(c.model[0])), glm::length(vec3(c.model[1])), glm::length(vec3(c.model[2]))),
                   vec3(1e-4f));
      if (glm::all(glm::lessThanEqual(glm::abs(local), primitiveHalfExtents(c.shape) + kFittingMargin / scale)))
        continue;
    }
    s.casters.push_back({c.shape, c.model});
    hashBytes(s.revision, &c.shape, sizeof c.shape);
    hashBytes(s.revision, &c.model, sizeof c.model);
  }
  return s;
}

// The lamps that cast shadows: the camera room's, the most important to the view first. Out of
// doors there are none: the night's weak fill lights reach far, and a map of all they reach
// would cost much and show little. A scene without rooms is all one room.
void chooseShadowedLights(const std::vector<SceneShape>& opaque, int count, RenderList& list) {
  if (list.cameraRoom < 0 && !list.rooms.empty()) return;
  for (std::size_t i = 0; i < list.pointLights.size() && int(list.shadows.size()) < count; ++i) {
    PointLightItem& l = list.pointLights[i];
    if (l.room != list.cameraRoom) continue;
    l.shadow = int(list.shadows.size());
    if (l.room >= 0) {
      // The walls are the shadows' to stop; floors and ceilings stay the room's.
      l.clipMin = vec3(-1e9f, list.rooms[std::size_t(l.room)].min.y, -1e9f);
      l.clipMax = vec3(1e9f, list.rooms[std::size_t(l.room)].max.y, 1e9f);
    }
    list.shadows.push_back(gatherCasters(opaque, l, int(i)));
  }
}

}  // namespace

float contributionAt(const PointLightItem& light, vec3 boxMin, vec3 boxMax) {
  vec3 nearest = glm::clamp(light.position, boxMin, boxMax);
  float r2 = std::max(light.range * light.range, 1e-6f);
  float falloff = std::clamp(1.0f - glm::distance2(nearest, light.position) / r2, 0.0f, 1.0f);
  return brightness(light) * falloff * falloff;
}

void collectPointLights(const Scene& scene, const RenderSystem& render, const std::vector<SceneShape>& opaque,
                        RenderList& list) {
  list.cameraRoom = lightRoomAt(list.rooms, list.cameraPosition);
  for (const Light* l : scene.findComponents<Light>()) {
    if (!l->isActiveAndEnabled() || l->intensity <= 0 || l->lightType != LightType::Point) continue;
    PointLightItem p;
    p.position = l->transform().position();
    p.radiance = vec3(l->color.r, l->color.g, l->color.b) * l->intensity;
    p.range = std::max(l->range, 1e-3f);
    p.room = lightRoomAt(list.rooms, p.position);
    p.outdoor = p.room < 0 && !list.rooms.empty();
    if (p.room >= 0) {
      p.clipMin = list.rooms[std::size_t(p.room)].min;
      p.clipMax = list.rooms[std::size_t(p.room)].max;
    }
    list.pointLights.push_back(p);
  }
  vec3 eye = list.cameraPosition;
  std::stable_sort(
      list.pointLights.begin(), list.pointLights.end(),
      [eye](const PointLightItem& a, const PointLightItem& b) { return importance(a, eye) > importance(b, eye); });
  if (list.pointLights.size() > kMaxFrameLights) list.pointLights.resize(kMaxFrameLights);
  chooseShadowedLights(opaque, std::clamp(render.maxShadowedLights(), 0, kMaxShadowedLights), list);
}

namespace {

// What a light adds at a merged batch: its best at any piece it may reach. A lamp in a room
// lights only the pieces in that room, even a shadowed one whose light otherwise passes
// through openings: a batch gathers a whole cell of the house, and one lamp of the next room
// would cost every pixel of it.
float batchScore(const RenderList& list, const PointLightItem& l, const StaticBatch& batch) {
  float best = 0;
  for (const auto& [lo, hi] : batch.pieceBoxes) {
    if (!mayReach(list, l, lo, hi)) continue;
    if (l.room >= 0 && !list.rooms[std::size_t(l.room)].overlaps(lo, hi)) continue;
    best = std::max(best, contributionAt(l, lo, hi));
  }
  return best;
}

std::uint32_t batchRooms(const std::vector<LightRoom>& rooms, const StaticBatch& batch) {
  std::uint32_t mask = 0;
  for (const auto& [lo, hi] : batch.pieceBoxes) mask |= roomsReached(rooms, lo, hi);
  return mask;
}

}  // namespace

void assignLights(RenderList& list, int budget) {
  budget = std::clamp(budget, 0, kMaxPointLights);
  const LightRoom* cameraRoom = list.cameraRoom >= 0 ? &list.rooms[std::size_t(list.cameraRoom)] : nullptr;
  std::vector<std::pair<float, std::uint8_t>> ranked;
  for (DrawItem& item : list.items) {
    item.lightCount = 0;
    item.rooms =
        item.batch ? batchRooms(list.rooms, *item.batch) : roomsReached(list.rooms, item.boundsMin, item.boundsMax);
    ranked.clear();
    bool inCameraRoom = item.batch ? cameraRoom && (item.rooms >> list.cameraRoom & 1u)
                                   : cameraRoom && cameraRoom->overlaps(item.boundsMin, item.boundsMax);
    for (std::size_t i = 0; i < list.pointLights.size(); ++i) {
      const PointLightItem& l = list.pointLights[i];
      float score = 0;
      if (item.batch) {
        score = batchScore(list, l, *item.batch);
      } else if (mayReach(list, l, item.boundsMin, item.boundsMax)) {
        score = contributionAt(l, item.boundsMin, item.boundsMax);
      }
      if (score <= 0) continue;
      if (l.room >= 0) {
        const LightRoom& own = list.rooms[std::size_t(l.room)];
        if (inCameraRoom && l.room == list.cameraRoom) score *= kCameraRoomWeight;
        if (l.shadow >= 0 && !own.overlaps(item.boundsMin, item.boundsMax)) score *= kThroughOpeningWeight;
      }
      ranked.emplace_back(score, static_cast<std::uint8_t>(i));
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](auto& a, auto& b) { return a.first > b.first; });
    for (std::size_t k = 0; k < ranked.size() && item.lightCount < budget; ++k) {
      if (ranked[k].first < ranked[0].first * kNegligibleShare) break;
      item.lights[std::size_t(item.lightCount++)] = ranked[k].second;
    }
  }
}

}  // namespace engine
