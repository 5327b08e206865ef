#pragma once
// The one SDL window with its OpenGL 3.3 core context. The desktop program, the GL smoke test
// and the render benchmark all open it through here.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

struct SDL_Window;

namespace engine::gl {

struct WindowOptions {
  std::string title = "Locked House";
  int width = 1280;
  int height = 720;
  bool resizable = true;
  bool fullscreen = false;
  bool hidden = false;  // tests and benchmarks draw without showing anything
  bool vsync = true;
};

struct WindowError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class GlWindow {
 public:
  // Throws WindowError with a message fit for the user (no display, no GL 3.3).
  explicit GlWindow(const WindowOptions& options);
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  SDL_Window* sdlWindow() const { return window_; }
  // Size in pixels of what GL draws into (may differ from the window size on high-DPI screens).
  int drawableWidth() const;
  int drawableHeight() const;
  // Whether the driver really syncs swaps to the display; otherwise the caller caps the rate.
  bool vsyncActive() const { return vsync_; }
  void toggleFullscreen();
  void swap();
  // The default framebuffer's pixels as RGBA, top row first.
  std::vector<std::uint8_t> readPixels(int& width, int& height) const;

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool vsync_ = false;
  bool fullscreen_ = false;
};

// True when a window could be opened at all (a display is reachable). Tests skip on false.
bool displayAvailable();

}  // namespace engine::gl
