#pragma once
// A window and the real GL backend for tests that draw small scenes and read the pixels back.
// Needs a display (run under xvfb-run); without one every test is skipped, and fails when CI is set.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/gl/frame_renderer.h"
#include "engine/render/gl/gl_window.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "tests/support/test_world.h"

namespace gl_testing {

using engine::Color;
using engine::MeshRenderer;

constexpr int kWidth = 320, kHeight = 180;

struct Rgb {
  int r, g, b;
};

class GlScene : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // A display under load (every test process of a parallel run connects at once) can refuse a
    // connection for a moment: ask a few times before calling it absent.
    bool available = false;
    for (int attempt = 0; attempt < 5 && !available; ++attempt) {
      if (attempt) std::this_thread::sleep_for(std::chrono::milliseconds(200));
      available = engine::gl::displayAvailable();
    }
    if (!available) {
      noDisplayReason_ = SDL_GetError();
      return;
    }
    engine::gl::WindowOptions o;
    o.width = kWidth;
    o.height = kHeight;
    o.resizable = false;
    o.vsync = false;
    window_ = std::make_unique<engine::gl::GlWindow>(o);
    renderer_ = std::make_unique<engine::gl::FrameRenderer>(LH_CONTENT_DIR);
  }
  static void TearDownTestSuite() {
    renderer_.reset();
    window_.reset();
  }
  void SetUp() override {
    if (!window_) {
      // CI always has a virtual display; a missing one there is a broken set-up, not a skip.
      if (std::getenv("CI"))
        FAIL() << "no display under CI: the GL tests must run (is xvfb-run installed?): " << noDisplayReason_;
      GTEST_SKIP() << "no display: run under xvfb-run to draw through GL (" << noDisplayReason_ << ")";
    }
    render_ = tw_.world().system<engine::RenderSystem>();
    render_->setQualityLevel(2);
    // Exact colours in, exact colours out: only the output encoding stays.
    render_->post = engine::PostSettings::neutral();
    camera_ = tw_.add<engine::Camera>("Cam");
    camera_->clearColor = {0, 0, 1, 1};
  }
  void TearDown() override {
    if (renderer_) renderer_->setOverlayPainter(nullptr);
  }

  MeshRenderer* unlitBox(const char* name, float z, Color c, const char* shader = "Unlit/Color") {
    auto* r = tw_.add<MeshRenderer>(name);
    r->transform().setPosition({0, 0, z});
    r->transform().setLocalScale({2, 2, 0.2f});
    r->material().setShader(engine::findShader(shader));
    r->material().color = c;
    return r;
  }
  // Draws one frame and reads the window back.
  void draw() {
    renderer_->render(tw_.world(), window_->drawableWidth(), window_->drawableHeight(), 1.0f / 60);
    pixels_ = window_->readPixels(w_, h_);
  }
  Rgb at(int x, int y) const {  // from the top left
    std::size_t i = (std::size_t(y) * std::size_t(w_) + std::size_t(x)) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
  }
  Rgb centre() const { return at(w_ / 2, h_ / 2); }

  static inline std::unique_ptr<engine::gl::GlWindow> window_;
  static inline std::string noDisplayReason_;
  static inline std::unique_ptr<engine::gl::FrameRenderer> renderer_;
  testing_support::TestWorld tw_;
  engine::RenderSystem* render_ = nullptr;
  engine::Camera* camera_ = nullptr;
  std::vector<std::uint8_t> pixels_;
  int w_ = 0, h_ = 0;
};

inline void expectNear(Rgb got, Rgb want, int tolerance, const char* what) {
  EXPECT_NEAR(got.r, want.r, tolerance) << what;
  EXPECT_NEAR(got.g, want.g, tolerance) << what;
  EXPECT_NEAR(got.b, want.b, tolerance) << what;
}

}  // namespace gl_testing
