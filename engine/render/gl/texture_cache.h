#pragma once
#include <filesystem>
#include <map>
#include <string>

#include <epoxy/gl.h>

namespace engine::gl {

// Textures by name, read once from `folder`/NAME.png. A missing or unreadable file is reported
// once and the name then draws untextured. Rows are stored top first, as the widget layer's
// draw lists expect; the lit shader flips v for meshes, whose uv (0, 0) is the bottom left.
class TextureCache {
 public:
  explicit TextureCache(std::filesystem::path folder);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // 0 when there is no such texture.
  GLuint get(const std::string& name);
  // A texture from memory (RGBA rows, top first), kept under `name`. Text atlases skip mipmaps:
  // glyphs are drawn near their baked size and would only blur.
  GLuint add(const std::string& name, int width, int height, const unsigned char* rgba, bool mipmaps = true);

 private:
  std::filesystem::path folder_;
  std::map<std::string, GLuint, std::less<>> textures_;
};

}  // namespace engine::gl
