/*
 * Opens an SDL window with a GL 3.3 core context, presents frames and reads them back. Start-up
 * goes in a fixed order: video subsystem, context attributes, window, context, version check, swap
 * interval. A failure at any of the checked steps releases what was already acquired and throws.
 * The display probe shares the same tests but gives its subsystem reference back at once, so it
 * can run before or beside a window.
 */
#include "engine/render/gl/gl_window.h"

#include <algorithm>
#include <cstdlib>

#include <SDL.h>
#include <epoxy/gl.h>

namespace engine::gl {

namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

// SDL falls back to drawing without any screen (its offscreen driver) when no display is
// reachable. That is a missing display to the player; only an explicit SDL_VIDEODRIVER choice
// (a CI machine without X) accepts it.
bool set(const char* variable) {
  // A variable set to an empty string counts as not set.
  const char* value = std::getenv(variable);
  return value && *value;
}

bool onRealDisplay() {
  if (set("SDL_VIDEODRIVER")) return true;
  const char* driver = SDL_GetCurrentVideoDriver();
  // SDL returns null when no video driver is running, and a std::string must not be built from
  // null.
  std::string name = driver ? driver : "";
  return name != "offscreen" && name != "dummy" && name != "evdev";
}

constexpr const char* kNoDisplay =
    "cannot open a window: no display (DISPLAY is not set or not reachable); run under xvfb-run, or use --headless";

// Without any display variable SDL would only probe its way to the offscreen fallback.
bool displayNamed() { return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER"); }

void initVideo() {
  if (!displayNamed()) throw WindowError(kNoDisplay);
  if (SDL_InitSubSystem(kSubsystems) != 0) throw WindowError(std::string("cannot open a window: ") + SDL_GetError());
  if (onRealDisplay()) return;
  // The start succeeded, so its reference has to be given back before throwing.
  SDL_QuitSubSystem(kSubsystems);
  throw WindowError(kNoDisplay);
}

}  // namespace

GlWindow::GlWindow(const WindowOptions& o) {
  // SDL's video subsystem is reference counted: each window holds one reference.
  initVideo();
  // The destructor does not run when the constructor throws, so this does its work for whatever
  // exists so far. It always throws, so code after a failed check can rely on the handle. The
  // message is a finished string before the cleanup starts, so SDL calls made here cannot alter
  // the error text in it.
  auto fail = [this](const std::string& message) {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(kSubsystems);
    throw WindowError(message);
  };
  // SDL reads these attributes when it creates the window and context, so they must be set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (o.hidden) flags |= SDL_WINDOW_HIDDEN;
  if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
  if (!window_) fail(std::string("cannot open a window: ") + SDL_GetError());
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) fail(std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError());
  // The version is major times ten plus minor: 3.3 is 33, and a driver at 21 is reported as 2.1.
  if (int v = epoxy_gl_version(); v < 33)
    fail("OpenGL 3.3 is needed; the driver offers " + std::to_string(v / 10) + "." + std::to_string(v % 10));
  // A nonzero result means the driver refused, and vsyncActive then reports false even though
  // vsync was asked for.
  vsync_ = o.vsync && SDL_GL_SetSwapInterval(1) == 0;
  // Set explicitly, since the driver's default interval may not be 0.
  if (!o.vsync) SDL_GL_SetSwapInterval(0);
  fullscreen_ = o.fullscreen;
}

GlWindow::~GlWindow() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(kSubsystems);
}

int GlWindow::drawableWidth() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int GlWindow::drawableHeight() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

void GlWindow::toggleFullscreen() {
  fullscreen_ = !fullscreen_;
  // Desktop fullscreen keeps the display's current mode; 0 goes back to a normal window.
  SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void GlWindow::swap() { SDL_GL_SwapWindow(window_); }

std::vector<std::uint8_t> GlWindow::readPixels(int& width, int& height) const {
  width = drawableWidth();
  height = drawableHeight();
  std::vector<std::uint8_t> pixels(std::size_t(width) * std::size_t(height) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // Reads the frame just drawn, so call this before swap: the back buffer's contents are undefined
  // afterwards.
  glReadBuffer(GL_BACK);
  // Rows are packed without padding, which the row size of width times 4 below relies on.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL's rows run bottom to top; images run top to bottom.
  std::vector<std::uint8_t> flipped(pixels.size());
  const std::size_t row = std::size_t(width) * 4;
  // At a height of 720, output row 0 comes from GL row 719.
  for (int y = 0; y < height; ++y)
    std::copy_n(pixels.begin() + std::ptrdiff_t(std::size_t(height - 1 - y) * row), row,
                flipped.begin() + std::ptrdiff_t(std::size_t(y) * row));
  return flipped;
}

bool displayAvailable() {
  // A failed start takes no reference, so this path has nothing to give back.
  if (!displayNamed() || SDL_InitSubSystem(kSubsystems) != 0) return false;
  bool real = onRealDisplay();
  SDL_QuitSubSystem(kSubsystems);
  return real;
}

}  // namespace engine::gl
