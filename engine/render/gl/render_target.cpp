/*
 * Keeps a framebuffer, its colour texture and an optional depth buffer as one set, replaced as a
 * whole when bind() is asked for another size. bind() must have run before blitToWindow() or
 * colorTexture() has a picture to give.
 */
#include "engine/render/gl/render_target.h"

#include <stdexcept>

namespace engine::gl {

// The GL context that made the objects must still be current.
RenderTarget::~RenderTarget() { release(); }

// Zeroed names make a second call harmless and tell bind() to build everything anew.
void RenderTarget::release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (color_) glDeleteTextures(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = color_ = depth_ = 0;
  width_ = height_ = 0;
}

void RenderTarget::bind(int width, int height) {
  // The same size keeps the old pixels, so the caller clears or covers them.
  if (framebuffer_ && width == width_ && height == height_) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return;
  }
  release();
  // Set after release(), which zeroes both.
  width_ = width;
  height_ = height;
  glGenTextures(1, &color_);
  glBindTexture(GL_TEXTURE_2D, color_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The default minifying filter needs mipmaps, and this texture has none.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  if (withDepth_) {
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  }
  // Releasing before the throw leaves the target empty, so a later bind() starts afresh.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    release();
    throw std::runtime_error("the off-screen render target is not supported by this driver");
  }
}

void RenderTarget::blitToWindow(int windowWidth, int windowHeight) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // A whole multiple (the fast level's half size) is drawn as crisp blocks: no filtering, which a
  // software rasteriser also does sooner.
  bool whole = width_ > 0 && height_ > 0 && windowWidth % width_ == 0 && windowHeight % height_ == 0 &&
               windowWidth / width_ == windowHeight / height_;
  // 640x360 onto 1280x720 is twice both ways, so nearest; onto 1600x900 it is linear.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT,
                    whole ? GL_NEAREST : GL_LINEAR);
  // Later drawing goes to the window.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine::gl
