// The windowed game: an SDL window with a GL 3.3 context, real frame times, the world's frame,
// then the renderer, then the swap.
#include <SDL.h>

#include <iostream>
#include <memory>
#include <optional>

#include "app/app_options.h"
#include "app/debug_overlay.h"
#include "app/desktop_frame_pacer.h"
#include "app/output_file.h"
#include "app/session.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/sdl_input.h"
#include "engine/render/gl/frame_renderer.h"
#include "engine/render/gl/gl_window.h"
#include "engine/render/gl/imgui_renderer.h"
#include "engine/render/gl/screenshot.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/render_system.h"
#include "engine/ui/widget_painter.h"

namespace app {

namespace {

// Builds the session and runs frames until the window closes, the game quits or the screenshot
// is taken.
int runWindowLoop(engine::gl::GlWindow& window, const AppOptions& o) {
  // The script asks for a screenshot in the middle of a frame, before that frame is drawn, so the
  // callback just notes the file name and the loop saves it after rendering. Declared before the
  // session, because the session holds a callback that refers to it.
  std::optional<std::string> scriptScreenshot;
  Session::Mode mode;
  mode.headless = false;
  mode.onScriptScreenshot = [&scriptScreenshot](const std::string& file) { scriptScreenshot = file; };
  Session session(o, mode);
  engine::World& world = session.world();

  engine::gl::FrameRenderer renderer(session.contentDir());
  engine::WidgetPainter painter;
  auto textureLookup = [&renderer](const std::string& name) {
    return engine::gl::toImTexture(renderer.textures().get(name));
  };
  painter.setSpriteLookup(textureLookup);
  painter.setTextureLookup(textureLookup);
  // Runs inside renderer.render(). The game's widgets are painted first, so the debug lines land
  // on top of them.
  renderer.setOverlayPainter([&painter, &o](engine::World& w, ImDrawList* dl, ImFont* font, engine::vec2 size) {
    painter.paint(w, dl, font, size);
    if (!o.debugOverlay) return;
    constexpr float kLine = 18, kMargin = 8;
    // The lines start at the margin and step down by kLine: 8, 26, 44 and so on.
    float y = kMargin;
    for (const std::string& line : debugOverlayLines(w)) {
      dl->AddText(font, 16, ImVec2(kMargin, y), IM_COL32(255, 230, 0, 255), line.c_str());
      y += kLine;
    }
  });

  // The input system owns the source; this pointer is borrowed to pass events on and stays null
  // when no input system is installed.
  engine::SdlInput* sdlInput = nullptr;
  if (auto* input = engine::inputOf(world))
    sdlInput = input->addSource(std::make_unique<engine::SdlInput>(window.sdlWindow()));
  else
    engine::log::warning("no input system installed: the window takes no input");

  auto* render = world.system<engine::RenderSystem>();
  FramePacer pacer(window.vsyncActive());
  bool running = true;
  while (running && !world.quitRequested()) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      // Closing the window does not break out at once: the current frame still runs to its end
      // before the loop condition sees the flag.
      if (event.type == SDL_QUIT) running = false;
      // A held key sends repeated key-down events; without the repeat test the window would flip
      // back and forth while F11 is down.
      if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) window.toggleFullscreen();
      if (sdlInput) sdlInput->handleEvent(event);
    }
    // Read anew each frame, since F11 can change the size. The render system gets it before the
    // game's frame, so game code and renderer work with the same size.
    const int width = window.drawableWidth(), height = window.drawableHeight();
    if (render) render->setViewportSize(width, height);

    float dt = pacer.tick();
    session.frame(dt);
    renderer.render(world, width, height, dt);

    // Saved after rendering and before the swap, because the contents of the back buffer are
    // undefined once it has been swapped.
    if (scriptScreenshot) {
      writeOutputFile("script screenshot", *scriptScreenshot, engine::gl::screenshotPng(window));
      scriptScreenshot.reset();
    }
    // Frame times vary, so the first frame at or past the requested time is taken. With the
    // default of 0 that is the first frame.
    if (!o.screenshot.empty() && world.time().unscaledTime >= o.screenshotAt) {
      writeOutputFile("--screenshot", o.screenshot, engine::gl::screenshotPng(window));
      std::cout << "screenshot: " << o.screenshot << " at " << world.time().unscaledTime << " s, frame "
                << world.time().frameCount << "\n";
      return kExitOk;
    }
    window.swap();
    pacer.waitForNextFrame();
  }
  return kExitOk;
}

}  // namespace

int runDesktop(const AppOptions& o) {
  applyLogLevel(o);
  return exitCodeOf([&] {
    // A screenshot that could not be saved would waste the run: say so before the window opens.
    if (!o.screenshot.empty()) checkOutputFile("--screenshot", o.screenshot);
    // An optional lets the window be created inside the try and outlive it. The game loop runs
    // outside that try, so a WindowError is caught here just for the creation.
    std::optional<engine::gl::GlWindow> window;
    try {
      engine::gl::WindowOptions wo;
      wo.width = o.width;
      wo.height = o.height;
      wo.fullscreen = o.fullscreen;
      window.emplace(wo);
    } catch (const engine::gl::WindowError& e) {
      std::cerr << "error: " << e.what() << '\n';
      return kExitInternal;
    }
    return runWindowLoop(*window, o);
  });
}

}  // namespace app
