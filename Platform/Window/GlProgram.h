#pragma once
// A linked vertex + fragment shader program and its uniform locations by name.

#include <string>
#include <unordered_map>

#include "Platform/Window/Gl.h"

namespace Platform::WindowDetail {

class GlProgram {
 public:
  GlProgram() = default;
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram();

  /// Compiles and links; false with the compiler's message in `error`.
  bool Build(const char* vertexSource, const char* fragmentSource, std::string& error);
  void Use() const { glUseProgram(program); }
  GLint Uniform(const char* name);

 private:
  GLuint program = 0;
  std::unordered_map<std::string, GLint> uniforms;
};

}  // namespace Platform::WindowDetail
