#include "engine/render/gl/screenshot.h"

#include <stdexcept>
#include <string>

#include <stb_image_write.h>

#include "engine/render/gl/gl_window.h"

namespace engine::gl {

std::vector<std::uint8_t> screenshotPng(const GlWindow& window) {
  int w = 0, h = 0;
  auto pixels = window.readPixels(w, h);
  // The window has no use for alpha; a PNG viewer would show the blend factors left in it.
  for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  return encodePng(w, h, pixels);
}

std::vector<std::uint8_t> encodePng(int width, int height, const std::vector<std::uint8_t>& rgba) {
  std::vector<std::uint8_t> bytes;
  auto append = [](void* to, void* data, int size) {
    auto& out = *static_cast<std::vector<std::uint8_t>*>(to);
    auto* at = static_cast<const std::uint8_t*>(data);
    out.insert(out.end(), at, at + size);
  };
  if (!stbi_write_png_to_func(append, &bytes, width, height, 4, rgba.data(), width * 4))
    throw std::runtime_error("cannot encode a " + std::to_string(width) + "x" + std::to_string(height) + " PNG");
  return bytes;
}

}  // namespace engine::gl
