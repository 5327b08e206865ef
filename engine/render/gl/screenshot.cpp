#include "engine/render/gl/screenshot.h"

#include <stdexcept>

#include <stb_image_write.h>

#include "engine/render/gl/gl_window.h"

namespace engine::gl {

void saveScreenshot(const GlWindow& window, const std::filesystem::path& file) {
  int w = 0, h = 0;
  auto pixels = window.readPixels(w, h);
  // The window has no use for alpha; a PNG viewer would show the blend factors left in it.
  for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  if (!stbi_write_png(file.string().c_str(), w, h, 4, pixels.data(), w * 4))
    throw std::runtime_error("cannot write the screenshot " + file.string());
}

}  // namespace engine::gl
