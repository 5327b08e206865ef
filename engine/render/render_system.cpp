/*
 * Keeps the render settings that building a frame reads: quality, viewport size, ambient light,
 * fog, light rooms and storeys. Loading a scene first puts the scene-owned settings back to their
 * defaults, then applies the scene's own "render" block over them. Errors in that block carry the
 * full key path and end up in the log.
 */
#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"

namespace engine {

namespace {

template <class T>
void readKey(const json& j, const char* key, T& out, FieldContext& ctx) {
  try {
    FieldCodec<T>::fromJson(j, out, ctx);
  } catch (const FieldError& e) {
    throw FieldError(std::string(key) + ": " + e.what());
  }
}

// Rejects unknown keys, so a misspelt setting is reported instead of silently leaving the default
// in place.
void requireKnownKeys(const json& j, std::initializer_list<const char*> known, const char* where) {
  if (!j.is_object()) throw FieldError(std::string(where) + ": expected an object, got " + jsonKind(j));
  for (auto& [key, value] : j.items())
    if (std::none_of(known.begin(), known.end(), [&name = key](const char* k) { return name == k; }))
      throw FieldError(std::string(where) + "." + key + ": unknown key");
}

}  // namespace

// An out-of-range level is ignored. Without applyExpensive the level changes at once but the
// resolution scale waits for sceneLoaded: going from Best to Fast keeps 1.0 until the next scene,
// then takes 0.5.
void RenderSystem::setQualityLevel(int level, bool applyExpensive) {
  if (level < 0 || level >= int(kQualityLevels.size())) return;
  qualityLevel_ = level;
  if (applyExpensive) renderScale_ = kQualityLevels[static_cast<std::size_t>(level)].renderScale;
}

void RenderSystem::setViewportSize(int width, int height) {
  // At least one pixel each way, so a window reported as 0 high cannot cause a division by zero in
  // an aspect ratio.
  viewportWidth_ = std::max(width, 1);
  viewportHeight_ = std::max(height, 1);
}

Camera* RenderSystem::displayedCamera(const Scene& scene) const {
  Camera* shown = nullptr;
  // The highest depth wins; >= lets the later camera found win a tie. The result is null when no
  // camera is active.
  for (Camera* c : scene.findComponents<Camera>())
    if (c->isActiveAndEnabled() && (!shown || c->depth >= shown->depth)) shown = c;
  return shown;
}

// Settings are applied as they are read, so a throw leaves the earlier ones in place and the later
// ones untouched.
void RenderSystem::applySceneSettings(const json& render) {
  NoReferences ctx("render settings");  // none of them holds a reference
  requireKnownKeys(render, {"ambientColor", "ambientGroundColor", "lightRooms", "fog", "storeys"}, "render");
  if (render.contains("ambientColor")) {
    readKey(render["ambientColor"], "render.ambientColor", ambientColor, ctx);
    // The ground follows the sky colour unless its own key, read next, overrides it; swapping the
    // two steps would lose that override.
    ambientGroundColor = ambientColor;
  }
  if (render.contains("ambientGroundColor"))
    readKey(render["ambientGroundColor"], "render.ambientGroundColor", ambientGroundColor, ctx);
  if (render.contains("lightRooms")) lightRooms = lightRoomsFromJson(render["lightRooms"], "render.lightRooms");
  if (render.contains("storeys")) {
    try {
      storeys = Storeys::fromJson(render["storeys"]);
    } catch (const FieldError& e) {
      throw FieldError(std::string("render.storeys.") + e.what());
    }
  }
  // Returns early without fog, so a setting added below this line would be skipped for such
  // scenes.
  if (!render.contains("fog")) return;
  const json& f = render["fog"];
  requireKnownKeys(f, {"enabled", "color", "startDistance", "endDistance"}, "render.fog");
  if (f.contains("enabled")) readKey(f["enabled"], "render.fog.enabled", fog.enabled, ctx);
  if (f.contains("color")) readKey(f["color"], "render.fog.color", fog.color, ctx);
  if (f.contains("startDistance")) readKey(f["startDistance"], "render.fog.startDistance", fog.startDistance, ctx);
  if (f.contains("endDistance")) readKey(f["endDistance"], "render.fog.endDistance", fog.endDistance, ctx);
}

void RenderSystem::sceneLoaded(World& world) {
  // The reset comes before the check for a "render" block, so a scene without one gets the
  // defaults and not the previous scene's look.
  ambientColor = kDefaultAmbient;
  ambientGroundColor = kDefaultAmbient;
  lightRooms.clear();
  fog = FogSettings{};
  storeys = Storeys{};
  batches_.clear();
  // Expensive quality changes that were held back land with the new scene.
  renderScale_ = kQualityLevels[static_cast<std::size_t>(qualityLevel_)].renderScale;
  const json& settings = world.scene().settings();
  if (!settings.is_object() || !settings.contains("render")) return;
  try {
    applySceneSettings(settings["render"]);
  } catch (const FieldError& e) {
    // A bad setting is logged and the load goes on with whatever was applied before it.
    log::error("scene '", world.scene().name(), "' settings: ", e.what());
  }
}

}  // namespace engine
