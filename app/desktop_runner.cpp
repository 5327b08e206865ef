// The windowed game: an SDL window with a GL 3.3 context, real frame times, the world's frame,
// then the renderer, then the swap.
#include <iostream>
#include <memory>
#include <optional>

#include <SDL.h>

#include "app/app_options.h"
#include "app/desktop_frame_pacer.h"
#include "app/field_watch.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/script_input.h"
#include "engine/input/sdl_input.h"
#include "engine/io/config_paths.h"
#include "engine/io/field_probe.h"
#include "engine/io/scene_file.h"
#include "engine/io/scene_manager.h"
#include "engine/io/settings_store.h"
#include "engine/render/gl/frame_renderer.h"
#include "engine/render/gl/gl_window.h"
#include "engine/render/gl/screenshot.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/gl/imgui_renderer.h"
#include "engine/render/render_system.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/widget_painter.h"

namespace app {

namespace {

std::unique_ptr<engine::SettingsStore> openSettings(const AppOptions& o) {
  return engine::SettingsStore::open(o.settingsPath.empty() ? engine::defaultSettingsPath()
                                                            : std::filesystem::path(o.settingsPath));
}

// Input: the live SDL source always, an input script on top when one is given. Returns the SDL
// source (events are handed to it) or nullptr when the world has no input system.
engine::SdlInput* connectInput(engine::World& world, const AppOptions& o, SDL_Window* window,
                               std::optional<std::string>& scriptScreenshot) {
  engine::InputSystem* input = engine::inputOf(world);
  if (!input) {
    engine::log::warning("no input system installed: the window takes no input");
    return nullptr;
  }
  auto* sdl = input->addSource(std::make_unique<engine::SdlInput>(window));
  if (!o.script.empty()) {
    auto* script = input->addSource(engine::ScriptInput::fromFile(o.script));
    script->onSet([&world](const std::string& path, const std::string& value) {
      engine::applyProbeAssignment(world, path + "=" + value);
    });
    script->onScreenshot([&scriptScreenshot](const std::string& file) { scriptScreenshot = file; });
  }
  return sdl;
}

}  // namespace

int runDesktop(const AppOptions& o) {
  engine::log::setMinimumLevel(engine::log::Level::Warning);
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

  auto settings = openSettings(o);
  engine::World world(o.seed);
  engine::EngineOptions eo;
  eo.contentDir = o.contentDir.empty() ? engine::defaultContentDir() : std::filesystem::path(o.contentDir);
  eo.headless = false;
  eo.seed = o.seed;
  eo.settings = settings.get();
  engine::installEngine(world, eo);

  engine::gl::FrameRenderer renderer(eo.contentDir);
  engine::WidgetPainter painter;
  auto textureLookup = [&renderer](const std::string& name) {
    return engine::gl::toImTexture(renderer.textures().get(name));
  };
  painter.setSpriteLookup(textureLookup);
  painter.setTextureLookup(textureLookup);
  renderer.setOverlayPainter([&painter](engine::World& w, ImDrawList* dl, ImFont* font, engine::vec2 size) {
    painter.paint(w, dl, font, size);
  });

  std::optional<std::string> scriptScreenshot;
  FieldWatch watch(std::cout);
  engine::SdlInput* sdlInput = nullptr;
  auto* scenes = world.system<engine::SceneManager>();
  std::string scene = o.scene.empty() ? scenes->firstScene() : o.scene;
  try {
    if (scene.empty()) throw engine::SceneFileError("no scene given and the build list is empty");
    sdlInput = connectInput(world, o, window->sdlWindow(), scriptScreenshot);
    scenes->loadNow(world, scene);
    for (auto& w : o.watches) watch.add(world, engine::parseProbePath(w));
    for (auto& s : o.sets) engine::applyProbeAssignment(world, s);
  } catch (const engine::SceneFileError& e) {
    std::cerr << "error: " << e.what() << '\n';
    return kExitBadInput;
  } catch (const engine::ProbeError& e) {
    std::cerr << "error: " << e.what() << '\n';
    return kExitBadInput;
  } catch (const engine::ScriptError& e) {
    std::cerr << "error: " << e.what() << '\n';
    return kExitBadInput;
  }

  auto* render = world.system<engine::RenderSystem>();
  FramePacer pacer(window->vsyncActive());
  watch.poll(world);
  bool running = true;
  while (running && !world.quitRequested()) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) running = false;
      if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) window->toggleFullscreen();
      if (sdlInput) sdlInput->handleEvent(event);
    }
    const int width = window->drawableWidth(), height = window->drawableHeight();
    if (render) render->setViewportSize(width, height);

    float dt = pacer.tick();
    try {
      world.frame(dt);
    } catch (const engine::ScriptError& e) {
      std::cerr << "error: " << e.what() << '\n';
      return kExitBadInput;
    }
    watch.poll(world);
    renderer.render(world, width, height, dt);

    if (scriptScreenshot) {
      engine::gl::saveScreenshot(*window, *scriptScreenshot);
      scriptScreenshot.reset();
    }
    if (!o.screenshot.empty() && world.time().unscaledTime >= o.screenshotAt) {
      engine::gl::saveScreenshot(*window, o.screenshot);
      std::cout << "screenshot: " << o.screenshot << " at " << world.time().unscaledTime << " s, frame "
                << world.time().frameCount << "\n";
      return kExitOk;
    }
    window->swap();
    pacer.waitForNextFrame();
  }
  return kExitOk;
}

}  // namespace app
