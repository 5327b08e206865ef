#pragma once
#include <cstdint>
#include <vector>

namespace engine::gl {

class GlWindow;

// What the window's back buffer holds now (call after drawing, before the swap), as the bytes of
// a PNG file; the caller chooses where they go and reports a failed write.
std::vector<std::uint8_t> screenshotPng(const GlWindow& window);

// RGBA pixels, top row first, as the bytes of a PNG file (the house plan uses it too).
std::vector<std::uint8_t> encodePng(int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace engine::gl
