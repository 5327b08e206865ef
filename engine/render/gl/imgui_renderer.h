#pragma once
// Draws Dear ImGui draw data (the widget layer's draw lists) with GL 3.3: one streamed vertex
// and index buffer, scissor per command, textures by id.
#include <cstdint>

#include <epoxy/gl.h>
#include <imgui.h>

#include "engine/render/gl/gl_program.h"

namespace engine::gl {

inline ImTextureID toImTexture(GLuint texture) {
  return reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(texture));
}
inline GLuint fromImTexture(ImTextureID id) { return static_cast<GLuint>(reinterpret_cast<std::intptr_t>(id)); }

class ImGuiRenderer {
 public:
  ImGuiRenderer();
  ~ImGuiRenderer();
  ImGuiRenderer(const ImGuiRenderer&) = delete;
  ImGuiRenderer& operator=(const ImGuiRenderer&) = delete;

  // Into the window's framebuffer of that size (pixels); the draw data's coordinates are pixels too.
  void render(const ImDrawData& data, int framebufferWidth, int framebufferHeight);

 private:
  GlProgram program_;
  GLint projection_ = -1, texture_ = -1;
  GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
};

}  // namespace engine::gl
