/*
 * Loads PNG files into GL textures on first request and keeps their ids by name until the cache is
 * destroyed. get() answers from the map, or finds and decodes the file and passes the pixels to
 * add(), which also takes images made in memory. Both may change the 2D texture binding, and the
 * destructor needs the GL context still current.
 */
#include "engine/render/gl/texture_cache.h"

#include <stb_image.h>

#include "engine/core/log.h"
#include "engine/io/resources.h"

namespace engine::gl {

TextureCache::TextureCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

TextureCache::~TextureCache() {
  for (auto& [name, id] : textures_)
    if (id) glDeleteTextures(1, &id);
}

GLuint TextureCache::add(const std::string& name, int width, int height, const unsigned char* rgba, bool mipmaps) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  // Without mipmaps a mipmap filter would leave the texture incomplete, so the plain linear one is
  // used.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  // Replacing a name deletes its old texture, so ids handed out earlier for it become invalid.
  if (auto it = textures_.find(name); it != textures_.end() && it->second) glDeleteTextures(1, &it->second);
  textures_[name] = id;
  return id;
}

GLuint TextureCache::get(const std::string& name) {
  if (name.empty()) return 0;
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  // Names come from scene files: one that climbs out of the folder, or leads out of it through a
  // link, is refused; either way the texture stays blank (id 0) and the warning comes once.
  textures_[name] = 0;
  std::optional<std::filesystem::path> file;
  try {
    file = contentFile(folder_, name, ".png", "texture");
  } catch (const ResourceError& e) {
    log::warning(e.what());
    return 0;
  }
  if (!file) {
    log::warning("texture '", name, "' not found (looked for ", (folder_ / (name + ".png")).string(), ")");
    return 0;
  }
  int w = 0, h = 0, channels = 0;
  // Asks for four channels whatever the file holds, because add() uploads RGBA.
  unsigned char* pixels = stbi_load(file->string().c_str(), &w, &h, &channels, 4);
  if (!pixels) {
    log::warning("texture '", name, "' could not be read from ", file->string(), " (", stbi_failure_reason(), ")");
    return 0;
  }
  GLuint id = add(name, w, h, pixels);
  stbi_image_free(pixels);
  return id;
}

}  // namespace engine::gl
