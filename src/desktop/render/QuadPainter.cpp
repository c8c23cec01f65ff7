/*
 * Turns quads into triangles and draws them in batches that share a Style, so that state changes
 * stay few. World quads keep their order, while screen quads may move back to an earlier batch
 * past others they do not overlap. Draw has Send write the corners of all batches into one buffer,
 * then walks the batches in the same order and finds each range by counting. Batches point at the
 * caller's quads, which must stay in place until the draw is done. Blending is only switched on
 * and off here; its function must already suit premultiplied colour.
 */
#include "desktop/render/QuadPainter.h"

#include <cstddef>
#include <glm/ext/matrix_clip_space.hpp>

#include "platform/graphics/Screen.h"

namespace wyldra {
namespace {

constexpr const char* kVertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aUvAndSaturation;
layout(location = 2) in vec4 aColor;
uniform mat4 uToClip;
out vec2 vUv;
out vec4 vColor;
flat out float vSaturation;
void main() {
  gl_Position = uToClip * vec4(aPosition, 1.0);
  vUv = aUvAndSaturation.xy;
  vSaturation = aUvAndSaturation.z;
  vColor = aColor;
})";

// MIPMAPPED is tested first, so it wins when TEXTURED is defined as well. Grey is mixed in before
// the tint, so a quad without saturation still takes on the hue of its colour.
constexpr const char* kFragmentSource = R"(
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
flat in float vSaturation;
out vec4 oColor;
const float kSharperMipmap = -0.4;
const vec3 kLuminance = vec3(0.3, 0.59, 0.11);
void main() {
#if defined(MIPMAPPED)
  vec4 texel = texture(uTexture, vUv, kSharperMipmap);
#elif defined(TEXTURED)
  vec4 texel = texture(uTexture, vUv);
#else
  vec4 texel = vec4(1.0);
#endif
#ifdef GREY
  texel.rgb = mix(vec3(dot(texel.rgb, kLuminance)), texel.rgb, vSaturation);
#endif
  oColor = texel * vColor;
})";

// Two triangles that share the diagonal from corner 0 to corner 2. Send takes the corners as
// bottom left, top left, top right, bottom right.
constexpr std::array kTriangleCorners{0, 1, 2, 0, 2, 3};

// With premultiplied colour, light is added simply by covering nothing.
Vec4 Premultiplied(Color color, bool additive) {
  return {color.r * color.a, color.g * color.a, color.b * color.a, additive ? 0 : color.a};
}

Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

bool Overlap(const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); }

Rect Around(const Quad& quad) {
  // Starts from a real corner, since an empty box at the origin would stretch the result to there.
  Rect box{quad.corners[0], quad.corners[0]};
  for (const Vec2 corner : quad.corners) box = Union(box, {corner, corner});
  return box;
}

}  // namespace

QuadPainter::Style QuadPainter::Style::Of(const Quad& quad, std::optional<Rect> clip) {
  // The texels are not looked at, so a textured quad always blends.
  const bool opaque =
      !quad.texture && !quad.additive && quad.color.a >= 1 && quad.bottomColor.value_or(quad.color).a >= 1;
  // Saturation acts on texels alone; leaving it out for plain quads lets them share a batch
  // whatever theirs is.
  return {quad.texture, !opaque, quad.texture && quad.saturation != 1, clip};
}

QuadPainter::QuadPainter(TextureStore& textures)
    : textures(textures), shaders(kVertexSource, kFragmentSource, {"TEXTURED", "MIPMAPPED", "GREY"}) {
  // The vertex array remembers the buffer behind each attribute, so Send only has to bind it and
  // refill that same buffer.
  glBindVertexArray(layout);
  glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer);
  SetAttribute(0, 3, sizeof(Corner), offsetof(Corner, position));
  SetAttribute(1, 3, sizeof(Corner), offsetof(Corner, uvAndSaturation));
  SetAttribute(2, 4, sizeof(Corner), offsetof(Corner, color));
}

void QuadPainter::DrawInWorld(std::span<const Quad> quads, const Viewpoint& viewpoint) {
  std::vector<Batch> batches;
  for (const Quad& quad : quads) {
    Style style = Style::Of(quad, std::nullopt);
    // Trying just the last batch keeps the order: styles A, B, A make three batches.
    if (batches.empty() || batches.back().style != style) batches.push_back({std::move(style), {}});
    batches.back().quads.push_back(&quad);
  }
  Draw(batches, viewpoint.ViewProjection());
}

void QuadPainter::DrawOnScreen(std::span<const Quad> quads, const Region& screen) {
  Draw(BatchOnScreen(quads), glm::ortho(0.f, Screen::kSize.x, 0.f, Screen::kSize.y), screen);
}

// A quad joins the latest batch of its style, unless something drawn since then lies under it.
std::vector<QuadPainter::Batch> QuadPainter::BatchOnScreen(std::span<const Quad> quads) {
  std::vector<Batch> batches;
  for (const Quad& quad : quads) {
    const Rect box = Around(quad);
    // A quad with a bottom colour is kept even if its top is clear, as it may fade in downwards.
    const bool clear = quad.color.a <= 0 && !quad.bottomColor;
    if (clear || !Overlap(box, quad.clip.value_or(Rect{Vec2(0), Screen::kSize}))) continue;

    Style style = Style::Of(quad, quad.clip);
    // Walks back from the newest batch to the first that has this style or lies under the quad.
    // After batches A and B, a quad of style A joins A if it is clear of B's bounds, and otherwise
    // starts a third batch.
    auto batch = batches.rbegin();
    while (batch != batches.rend() && batch->style != style && !Overlap(batch->bounds, box)) ++batch;
    // The search can also stop at an overlap, so the style is checked again. Adding a batch may
    // move the others, so `batch` must not be used after this.
    Batch& home =
        batch != batches.rend() && batch->style == style ? *batch : batches.emplace_back(style, box);
    home.bounds = Union(home.bounds, box);
    home.quads.push_back(&quad);
  }
  return batches;
}

void QuadPainter::Send(const std::vector<Batch>& batches) {
  corners.clear();
  for (const Batch& batch : batches) {
    for (const Quad* quad : batch.quads) {
      const Vec4 top = Premultiplied(quad->color, quad->additive);
      const Vec4 bottom = Premultiplied(quad->bottomColor.value_or(quad->color), quad->additive);
      for (const int corner : kTriangleCorners) {
        const bool isLeft = corner < 2;
        // The smaller v goes to the top, so v grows downwards.
        const bool isTop = corner == 1 || corner == 2;
        corners.push_back({quad->corners[corner],
                           {(isLeft ? quad->uvMin : quad->uvMax).x, (isTop ? quad->uvMin : quad->uvMax).y,
                            quad->saturation},
                           isTop ? top : bottom});
      }
    }
  }
  glBindVertexArray(layout);
  FillBuffer(GL_ARRAY_BUFFER, cornerBuffer, corners, GL_STREAM_DRAW);
}

void QuadPainter::Draw(const std::vector<Batch>& batches, const Mat4& toClip, const Region& screen) {
  if (batches.empty()) return;
  Send(batches);
  // On screen the corners run clockwise, which GL by default takes for a back face.
  glDisable(GL_CULL_FACE);
  const Vec2 pixelsPerUnit = Vec2(screen.width, screen.height) / Screen::kSize;
  const Shader* previous = nullptr;
  size_t next = 0;
  for (const auto& [style, bounds, quads] : batches) {
    const size_t count = quads.size() * kTriangleCorners.size();
    // Counted before a missing texture can skip the batch, or later ones would draw the wrong
    // corners. Batches of 2 and 3 quads start at 0 and 12.
    const size_t first = std::exchange(next, next + count);
    const bool textured = style.texture != nullptr;
    if (textured && !textures.Bind(style.texture)) continue;

    Shader& shader = shaders.Use({textured, textured && style.texture->sampling.mipmaps, style.fadesToGrey});
    // Each program has its own uniforms, so the matrix is set again whenever the shader changes.
    if (std::exchange(previous, &shader) != &shader) shader.Set("uToClip", toClip);
    SetEnabled(GL_BLEND, style.blends);
    SetEnabled(GL_SCISSOR_TEST, style.clip.has_value());
    if (style.clip) {
      const glm::ivec2 min(glm::round(style.clip->min * pixelsPerUnit));
      // Rounding the edges rather than the size leaves no gap between neighbours: at 1.25 pixels
      // per unit, 0 to 3 and 3 to 5 become 0 to 4 and 4 to 6. GL rejects a negative size, hence
      // the floor of 0.
      const glm::ivec2 size = glm::max(glm::ivec2(glm::round(style.clip->max * pixelsPerUnit)) - min, 0);
      glScissor(screen.x + min.x, screen.y + min.y, size.x, size.y);
    }
    glDrawArrays(GL_TRIANGLES, first, count);
  }
  // Left on, the scissor would also cut later draws and clears.
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace wyldra
