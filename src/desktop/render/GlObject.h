#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <utility>

namespace wyldra {

// Owns one name of the current GL context, which must still be current when it goes.
template <auto Generate, auto Delete>
class GlObject {
 public:
  GlObject() { Generate(1, &name); }
  GlObject(GlObject&& other) noexcept : name(std::exchange(other.name, 0)) {}
  ~GlObject() { Delete(1, &name); }

  operator GLuint() const { return name; }

 private:
  GLuint name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

inline void SetEnabled(GLenum capability, bool enabled) { (enabled ? glEnable : glDisable)(capability); }

// Feeds a shader input with floats of the bound array buffer.
inline void SetAttribute(GLuint location, int floats, std::size_t stride, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

template <typename Container>
void FillBuffer(GLenum target, GLuint buffer, const Container& items, GLenum usage) {
  glBindBuffer(target, buffer);
  glBufferData(target, items.size() * sizeof(items[0]), items.data(), usage);
}

}  // namespace wyldra
