/*
 * Draws a frame in two layers. The scene goes into an offscreen target at the quality scale and
 * through the post pass to the window; the ImGui overlay is then drawn over it at full window
 * size. The order matters because the overlay blends onto what the default framebuffer already
 * holds. When there is no draw list, a black clear takes the place of the scene and the overlay is
 * still drawn.
 */
#include "engine/render/gl/frame_renderer.h"

#include <algorithm>
#include <cmath>

#include <epoxy/gl.h>

#include "engine/core/world.h"
#include "engine/render/gl/game_font.h"
#include "engine/render/gl/imgui_renderer.h"
#include "engine/render/gl/post_pass.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/gl/scene_renderer.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/render_list.h"
#include "engine/render/render_system.h"
#include "engine/ui/opaque_cover.h"

namespace engine::gl {

struct FrameRenderer::Impl {
  explicit Impl(const std::filesystem::path& contentDir)
      : textures(contentDir / "textures"), scene(textures), context(ImGui::CreateContext()) {
    ImGui::SetCurrentContext(context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing of ImGui's own is saved
    io.LogFilename = nullptr;
    // Lets ImGui put more vertices in one list than a 16-bit index can address; the widget
    // renderer honours this by passing each command's vertex offset.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    io.Fonts->Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
    io.Fonts->TexDesiredWidth = 2048;
    GameFontOptions fontOptions;
    fontOptions.extraText = gatherContentText(contentDir);
    font = addGameFont(*io.Fonts, fontOptions, cjkRanges);
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    // This call builds the atlas, so the font has to be added before it, and the atlas size is
    // known only after it.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    atlasSize = {float(w), float(h)};
    io.Fonts->SetTexID(toImTexture(textures.add("<font atlas>", w, h, pixels, false)));
    // Frees the CPU copy of the atlas, which `pixels` points into, so it must come after the
    // upload.
    io.Fonts->ClearTexData();
  }
  ~Impl() { ImGui::DestroyContext(context); }

  void drawScene(World& world, int width, int height) {
    auto* render = world.system<RenderSystem>();
    // A frame without a scene then reports zero counts instead of those of the frame before.
    stats = {};
    // Under a cover nothing of the view would show: not even the draw list is made.
    bool hidden = opaqueCoverShown(world);
    auto list =
        render && !hidden ? buildRenderList(world.scene(), *render, float(width) / float(height)) : std::nullopt;
    if (!list) {
      // No camera: the view is black, as on a device.
      stats.sceneHidden = hidden;
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      glViewport(0, 0, width, height);
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      return;
    }
    // A scale above 1 counts as 1, so the scene is never drawn larger than the window.
    float scale = std::min(render->renderScale(), 1.0f);
    stats.drawItems = int(list->items.size());
    stats.batchDraws = int(std::count_if(list->items.begin(), list->items.end(), [](auto& i) { return i.batch; }));
    stats.pointLights = int(list->pointLights.size());
    stats.shadowedLights = int(list->shadows.size());
    // At 1280 x 720 a scale of 0.75 gives 960 x 540. The lower bound of one pixel keeps a tiny
    // window from asking for an empty target.
    int sw = std::max(1, int(std::lround(float(width) * scale)));
    int sh = std::max(1, int(std::lround(float(height) * scale)));
    target.bind(sw, sh);
    scene.draw(*list, sw, sh, render->shadowMapSize());
    auto frame = std::uint64_t(world.time().frameCount);
    if (sw == width && sh == height) {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      post.draw(target.colorTexture(), width, height, render->post, frame);
    } else {
      // At a reduced size the post pass runs on the small picture, and only its result is
      // stretched to the window.
      picture.bind(sw, sh);
      post.draw(target.colorTexture(), sw, sh, render->post, frame);
      picture.blitToWindow(width, height);
    }
    stats.sceneWidth = sw;
    stats.sceneHeight = sh;
  }

  void finishStats() { stats.shadowFacesDrawn = scene.shadows().facesDrawn(); }

  void drawOverlay(World& world, int width, int height, float deltaTime) {
    ImGui::SetCurrentContext(context);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(float(width), float(height));
    // ImGui asserts that the time step is positive, so a zero step is raised to a tiny one.
    io.DeltaTime = std::max(deltaTime, 1e-4f);
    ImGui::NewFrame();
    if (painter) painter(world, ImGui::GetBackgroundDrawList(), font, vec2(float(width), float(height)));
    // Completes the draw lists; the draw data is valid from here until the next NewFrame.
    ImGui::Render();
    widgets.render(*ImGui::GetDrawData(), width, height);
  }

  // Members are built in this order: `textures` must stay ahead of `scene`, which is constructed
  // from it and destroyed before it.
  TextureCache textures;
  SceneRenderer scene;
  RenderTarget target{true};
  RenderTarget picture{false};
  PostPass post;
  ImGuiRenderer widgets;
  ImGuiContext* context;
  ImVector<ImWchar> cjkRanges;
  ImFont* font = nullptr;
  vec2 atlasSize{0.0f};
  OverlayPainter painter;
  FrameStats stats;
};

FrameRenderer::FrameRenderer(const std::filesystem::path& contentDir) : impl_(std::make_unique<Impl>(contentDir)) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::setOverlayPainter(OverlayPainter painter) { impl_->painter = std::move(painter); }
TextureCache& FrameRenderer::textures() { return impl_->textures; }
ImFont* FrameRenderer::font() const { return impl_->font; }
vec2 FrameRenderer::fontAtlasSize() const { return impl_->atlasSize; }
const FrameStats& FrameRenderer::lastFrame() const { return impl_->stats; }

void FrameRenderer::render(World& world, int width, int height, float deltaTime) {
  // Returning early also keeps the aspect ratio from dividing by zero; lastFrame then still gives
  // the stats of the last frame drawn.
  if (width <= 0 || height <= 0) return;  // minimised
  impl_->drawScene(world, width, height);
  impl_->finishStats();
  impl_->drawOverlay(world, width, height, deltaTime);
}

}  // namespace engine::gl
