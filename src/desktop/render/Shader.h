#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"

namespace wyldra {

// A linked program. Throws std::runtime_error if the driver rejects it.
class Shader {
 public:
  Shader(const std::string& vertexSource, const std::string& fragmentSource);
  Shader(const Shader&) = delete;
  ~Shader() { glDeleteProgram(program); }

  void Use() const { glUseProgram(program); }
  // Sets a uniform, named by a literal, of the program in use. One that this program lacks is ignored.
  void Set(std::string_view name, const Vec4& value);
  void Set(std::string_view name, const Mat4& value);

 private:
  GLint Locate(std::string_view name);

  GLuint program;
  std::map<std::string_view, GLint> locations;
};

// The variants of one source, each compiled on first use. Without a GPU every pixel pays for both sides of a
// branch, so features are left out at compile time instead.
class ShaderFamily {
 public:
  ShaderFamily(const char* vertexSource, const char* fragmentSource, std::vector<std::string> features)
      : vertexSource(vertexSource), fragmentSource(fragmentSource), features(std::move(features)) {}

  // Puts to use the variant that defines the features whose flags are set, in the constructor's order.
  Shader& Use(std::initializer_list<bool> flags);

 private:
  const char* vertexSource;
  const char* fragmentSource;
  std::vector<std::string> features;
  std::map<unsigned, Shader> variants;
};

}  // namespace wyldra
