#pragma once
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/render/fog.h"
#include "engine/render/light_rooms.h"
#include "engine/render/post_settings.h"
#include "engine/render/quality.h"
#include "engine/render/static_batches.h"
#include "engine/render/storeys.h"

namespace engine {

class Camera;
class Scene;

// The render state of a world: ambient light, the rooms light stays in, fog, the quality level, the viewport size, and
// which camera is shown. Headless runs keep it too; only the front end draws from it.
class RenderSystem final : public System {
 public:
  static constexpr float kDefaultAspect = 16.0f / 9.0f;
  // A fresh install runs at the middle level (a missing stored choice reads as it). In the house
  // benchmark (bench/house_render_bench) with two software render threads it takes about 23 ms a
  // frame and the fast level about 12.5; with the software renderer's own thread count 10 and 9.
  static constexpr int kDefaultQualityLevel = 1;
  static constexpr Color kDefaultAmbient{0.2f, 0.2f, 0.2f, 1};

  // Per scene: reset to these defaults on every load, then taken from the scene's settings.
  // The ambient is two colours: what comes down from the ceiling (ambientColor, on surfaces
  // facing up) and what comes back up from the floor (on surfaces facing down), blended by
  // the way a surface faces. A scene that names only the first gets a flat ambient.
  Color ambientColor = kDefaultAmbient;
  Color ambientGroundColor = kDefaultAmbient;
  std::vector<LightRoom> lightRooms;
  FogSettings fog;
  // The building's floors, so views from inside skip the storeys they cannot see (per scene).
  Storeys storeys;
  // Fixed geometry drawn merged (see StaticBatches); off draws every renderer on its own.
  bool mergeStaticGeometry = true;
  // How the lit image is turned into the picture (kept across scenes).
  PostSettings post;
  // The merged geometry of the current scene: a cache the frame's draw list keeps up to date.
  StaticBatches& staticBatches() const { return batches_; }

  int qualityLevel() const { return qualityLevel_; }
  // A level outside 0..2 changes nothing. The light budget follows at once; the resolution
  // scale is an expensive change (new render targets) and, with applyExpensive false, waits for
  // the next call that applies expensive changes or the next scene load.
  void setQualityLevel(int level, bool applyExpensive = true);
  float renderScale() const { return renderScale_; }
  int maxPointLights() const { return level().maxPointLights; }
  int maxShadowedLights() const { return level().shadowedLights; }
  int shadowMapSize() const { return level().shadowMapSize; }
  bool surfacePatterns() const { return level().surfacePatterns; }

  // The front end reports the window's drawable size; headless runs keep the default 1280 x 720.
  void setViewportSize(int width, int height);
  int viewportWidth() const { return viewportWidth_; }
  int viewportHeight() const { return viewportHeight_; }
  float viewportAspect() const { return float(viewportWidth_) / float(viewportHeight_); }

  // The active, enabled camera with the highest depth; on equal depth the newest one, which is
  // drawn last and so ends up on screen. nullptr when no camera is active.
  Camera* displayedCamera(const Scene& scene) const;

  // Scene form, every key optional:
  //   "render": {"ambientColor": [r, g, b], "ambientGroundColor": [r, g, b],
  //              "lightRooms": [{"name": "Hall", "min": [x, y, z], "max": [x, y, z]}, ...],
  //              "fog": {"enabled": true, "color": [r, g, b], "startDistance": 0, "endDistance": 20},
  //              "storeys": {"levels": [0, 3.6], "footprint": [x0, z0, x1, z1]}}
  // Throws FieldError naming the key on a bad value or an unknown key.
  void applySceneSettings(const nlohmann::json& render);

  void sceneLoaded(World& world) override;

 private:
  const QualityLevel& level() const { return kQualityLevels[static_cast<std::size_t>(qualityLevel_)]; }
  int qualityLevel_ = kDefaultQualityLevel;
  float renderScale_ = kQualityLevels[kDefaultQualityLevel].renderScale;
  int viewportWidth_ = 1280;
  int viewportHeight_ = 720;
  mutable StaticBatches batches_;
};

// The world's render state, or nullptr (a bare World in a test).
inline RenderSystem* renderOf(World& world) { return world.system<RenderSystem>(); }

}  // namespace engine
