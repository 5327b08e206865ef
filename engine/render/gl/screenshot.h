#pragma once
#include <filesystem>

namespace engine::gl {

class GlWindow;

// Saves what the window's back buffer holds now (call after drawing, before the swap) as a PNG.
// Throws std::runtime_error when the file cannot be written.
void saveScreenshot(const GlWindow& window, const std::filesystem::path& file);

}  // namespace engine::gl
