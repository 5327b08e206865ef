#pragma once
#include <epoxy/gl.h>

namespace engine::gl {

// A linked vertex + fragment program. Compile or link errors throw with the driver's log.
class GlProgram {
 public:
  GlProgram(const char* name, const char* vertexSource, const char* fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void use() const { glUseProgram(id_); }
  // -1 when the program has no such uniform (setting -1 is a harmless no-op in GL).
  GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }
  GLuint id() const { return id_; }

 private:
  GLuint id_ = 0;
};

}  // namespace engine::gl
