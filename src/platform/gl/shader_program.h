#pragma once

#include <GLES3/gl3.h>

#include <filesystem>
#include <glm/glm.hpp>
#include <string_view>
#include <vector>

namespace platform {

/// A linked pair of shaders.
class ShaderProgram {
 public:
  /// Builds `<stem>.vert` and `<stem>.frag`, each preceded by a `#define` of every one of
  /// `options`; a line `#include "file"` stands for that file beside them. Throws
  /// std::runtime_error when a file is missing or does not compile.
  explicit ShaderProgram(const std::filesystem::path& stem,
                         const std::vector<std::string_view>& options = {});
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;
  ~ShaderProgram();

  void Use() const { glUseProgram(program_); }

  /// These set a uniform of the program in use; one that it lacks is ignored.
  void Set(const char* uniform, int value) const;
  void Set(const char* uniform, float value) const;
  void Set(const char* uniform, glm::vec2 value) const;
  void Set(const char* uniform, glm::vec3 value) const;
  void Set(const char* uniform, glm::vec4 value) const;
  void Set(const char* uniform, const glm::mat3& value) const;
  void Set(const char* uniform, const glm::mat4& value) const;

 private:
  GLint Find(const char* uniform) const { return glGetUniformLocation(program_, uniform); }

  GLuint program_;
};

}  // namespace platform
