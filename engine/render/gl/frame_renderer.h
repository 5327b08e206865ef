#pragma once
// The front end's renderer: each frame, the displayed camera's view of the world, then the
// widget overlay on top, into the window's framebuffer. All GL state lives behind this class.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include <imgui.h>

#include "engine/core/math.h"

namespace engine {
class World;
}

namespace engine::gl {

class TextureCache;

struct FrameStats {
  // The 3D view was not drawn: an opaque cover over the whole screen hid it.
  bool sceneHidden = false;
  int drawItems = 0;
  int batchDraws = 0;  // of drawItems, the merged batches
  int pointLights = 0;
  int shadowedLights = 0;
  std::uint64_t shadowFacesDrawn = 0;  // since the renderer was made: a rising count shows redraws
  int sceneWidth = 0;                  // the 3D view's resolution after the quality level's scale
  int sceneHeight = 0;
};

class FrameRenderer {
 public:
  // Paints the overlay (widgets, the immediate-mode pass) into a draw list of `screenSize` pixels.
  using OverlayPainter = std::function<void(World&, ImDrawList*, ImFont*, vec2 screenSize)>;

  // Needs a current GL 3.3 context. Textures come from contentDir/textures; the font bakes the
  // characters the content uses.
  explicit FrameRenderer(const std::filesystem::path& contentDir);
  ~FrameRenderer();
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  void setOverlayPainter(OverlayPainter painter);
  TextureCache& textures();
  ImFont* font() const;
  // Size of the baked font atlas, in pixels.
  vec2 fontAtlasSize() const;

  // Draws one frame into the default framebuffer of width x height pixels.
  void render(World& world, int width, int height, float deltaTime);
  const FrameStats& lastFrame() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::gl
