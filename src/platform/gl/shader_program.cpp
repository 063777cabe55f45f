/*
 * Builds a program from a pair of shader files and sets its uniforms by name. The constructor puts
 * the version line and the options before each source, which Read assembles with its includes,
 * then compiles, links and detaches the shaders. A failure on the way ends in an exception. Each
 * Set looks up the location anew.
 */
#include "platform/gl/shader_program.h"

#include <fmt/format.h>

#include <array>
#include <fstream>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

namespace platform {
namespace {

using InfoLog = std::array<char, 512>;

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(fmt::format("the shader {} is missing", file.string()));
  constexpr std::string_view kInclude = "#include \"";
  std::string source;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with(kInclude)) {
      // In `#include "light.glsl"` the closing quote is at 20 and the prefix is 10 long, which
      // leaves 10 characters of name.
      const std::size_t length = line.rfind('"') - kInclude.size();
      // The name counts from the folder of the including file. The whole text takes the line's
      // place, so line numbers in a compile log refer to the expanded source.
      line = Read(file.parent_path() / line.substr(kInclude.size(), length));
    }
    source += line + '\n';
  }
  return source;
}

/// Returns the shader, which lives until it is detached.
GLuint Attach(GLuint program, GLenum stage, const std::string& preamble, const std::string& file) {
  // The preamble must lead, because #version has to come before everything else in the source.
  const std::string source = preamble + Read(file);
  const char* start = source.c_str();

  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &start, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks the shader: it is freed once detached from the program, which the constructor does
  // after linking.
  glDeleteShader(shader);

  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return shader;
  InfoLog log{};
  // A longer log is cut to fit, with its terminator.
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  throw std::runtime_error(fmt::format("the shader {} does not compile: {}", file, log.data()));
}

}  // namespace

ShaderProgram::ShaderProgram(const std::filesystem::path& stem,
                             const std::vector<std::string_view>& options)
    : program_(glCreateProgram()) {
  std::string preamble = "#version 300 es\nprecision highp float;\n";
  for (const std::string_view option : options) preamble += fmt::format("#define {}\n", option);
  // Braced initialisers run left to right, so if both stages are broken, the vertex shader is the
  // one reported.
  const std::array shaders{Attach(program_, GL_VERTEX_SHADER, preamble, stem.string() + ".vert"),
                           Attach(program_, GL_FRAGMENT_SHADER, preamble, stem.string() + ".frag")};
  glLinkProgram(program_);
  for (const GLuint shader : shaders) glDetachShader(program_, shader);

  GLint linked = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &linked);
  if (linked) return;
  InfoLog log{};
  glGetProgramInfoLog(program_, log.size(), nullptr, log.data());
  throw std::runtime_error(fmt::format("{} does not link: {}", stem.string(), log.data()));
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(program_); }

// glUniform writes to the program in use while Find asks this one, so Use must come first.
// Samplers take their texture unit through this overload.
void ShaderProgram::Set(const char* uniform, int value) const { glUniform1i(Find(uniform), value); }

void ShaderProgram::Set(const char* uniform, float value) const {
  glUniform1f(Find(uniform), value);
}

void ShaderProgram::Set(const char* uniform, glm::vec2 value) const {
  glUniform2fv(Find(uniform), 1, glm::value_ptr(value));
}

void ShaderProgram::Set(const char* uniform, glm::vec3 value) const {
  glUniform3fv(Find(uniform), 1, glm::value_ptr(value));
}

void ShaderProgram::Set(const char* uniform, glm::vec4 value) const {
  glUniform4fv(Find(uniform), 1, glm::value_ptr(value));
}

void ShaderProgram::Set(const char* uniform, const glm::mat3& value) const {
  // GLM stores matrices by columns, as OpenGL reads them, so nothing is transposed.
  glUniformMatrix3fv(Find(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

void ShaderProgram::Set(const char* uniform, const glm::mat4& value) const {
  glUniformMatrix4fv(Find(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace platform
