/*
 * Compiles GLSL programs and builds their feature variants on demand. ShaderFamily::Use packs the
 * flags into a key, compiles the variant if the key is new, and puts it to use, which Shader::Set
 * relies on because uniform calls act on the current program. Each program looks up a uniform's
 * location once and then keeps it.
 */
#include "desktop/render/Shader.h"

#include <array>
#include <stdexcept>

namespace wyldra {
namespace {

using InfoLog = std::array<char, 1024>;

void Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  InfoLog log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  glAttachShader(program, shader);
  // This only marks the shader for deletion; it lives on while it is attached to the program.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(std::string("A shader did not compile: ") + log.data());
}

}  // namespace

Shader::Shader(const std::string& vertexSource, const std::string& fragmentSource)
    : program(glCreateProgram()) {
  Attach(program, GL_VERTEX_SHADER, vertexSource);
  Attach(program, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return;
  InfoLog log{};
  glGetProgramInfoLog(program, log.size(), nullptr, log.data());
  throw std::runtime_error(std::string("A shader did not link: ") + log.data());
}

void Shader::Set(std::string_view name, const Vec4& value) { glUniform4fv(Locate(name), 1, &value.x); }

void Shader::Set(std::string_view name, const Mat4& value) {
  glUniformMatrix4fv(Locate(name), 1, GL_FALSE, &value[0].x);
}

GLint Shader::Locate(std::string_view name) {
  // The map keeps the view and not its text, so the name must outlive the shader. A location of -1
  // is kept too, and GL ignores it.
  const auto [entry, isNew] = locations.try_emplace(name);
  if (isNew) entry->second = glGetUniformLocation(program, std::string(name).c_str());
  return entry->second;
}

Shader& ShaderFamily::Use(std::initializer_list<bool> flags) {
  unsigned key = 0;
  // Flags {true, false, true} give 5. Pass one for each feature: {true} and {false, true} would
  // share key 1.
  for (const bool flag : flags) key = key << 1 | flag;
  auto variant = variants.find(key);
  if (variant == variants.end()) {
    // Half precision is slower, not faster, on a processor.
    std::string header = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";
    for (size_t i = 0; i < flags.size(); ++i) {
      if (flags.begin()[i]) header += "#define " + features[i] + "\n";
    }
    variant = variants.try_emplace(key, header + vertexSource, header + fragmentSource).first;
  }
  variant->second.Use();
  return variant->second;
}

}  // namespace wyldra
