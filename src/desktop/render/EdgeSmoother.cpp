/*
 * Smooths the edges of a picture in two passes over its changed patches. Update first copies those
 * patches, then a cheap pass marks the pixels near an edge in the depth buffer, and a costly one
 * recolours the marked pixels from the original picture. The result is kept between calls, so
 * pixels outside the patches stay as earlier calls left them.
 */
#include "desktop/render/EdgeSmoother.h"

namespace wyldra {
namespace {

// One attribute serves as texture coordinate and position: 0.25 becomes -0.5 in clip space. The
// depth is the same for every vertex, which the equality test in Update relies on.
constexpr const char* kVertexSource = R"(
layout(location = 0) in vec2 aUv;
out vec2 vUv;
void main() {
  vUv = aUv;
  gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
})";

// With FIND_EDGES it only discards pixels away from edges. Otherwise it picks the edge's direction
// and the side with the greater step, then follows the line between the two rows of pixels both
// ways, looking 1, 2, 3.5, 5.5 and at last 8 pixels away. The picture is then sampled off-centre,
// towards the neighbour across the edge: ends at 1 and 8 give a shift of up to 0.5 - 0.5 / 8,
// about 0.44 of a pixel, while equal distances give 0 and leave only the corner term.
constexpr const char* kFragmentSource = R"(
uniform sampler2D uPicture;
uniform vec4 uPixel;  // xy: the size of a pixel in the picture; zw: the last pixel's place.
in vec2 vUv;
out vec4 oColor;
const float kLeastContrast = 0.045;
const vec3 kWeights = vec3(0.35, 0.5, 0.15);

float Brightness(vec2 uv) { return dot(texture(uPicture, uv).rgb, kWeights); }
// Of a whole pixel, which needs no filtering and so comes far cheaper without a GPU.
float Brightness(ivec2 pixel) {
  return dot(texelFetch(uPicture, clamp(pixel, ivec2(0), ivec2(uPixel.zw)), 0).rgb, kWeights);
}

// Follows an edge until the brightness on it changes. x: how many pixels that took; y: the change.
vec2 StairEnd(vec2 start, vec2 along, float level, float tolerance) {
  vec2 end = vec2(1.0, Brightness(start + along) - level);
  for (int i = 0; i < 4 && abs(end.y) < tolerance; ++i) {
    end.x += 1.0 + 0.5 * float(i);
    end.y = Brightness(start + along * end.x) - level;
  }
  return end;
}

void main() {
#ifdef FIND_EDGES
  // Pixels are shaded in blocks of 2x2. With each looking outwards, one sample tells whether an edge is near.
  vec2 outwards = mod(floor(gl_FragCoord.xy), 2.0) - 0.5;
  float around = Brightness(vUv + outwards * uPixel.xy);
  if (fwidth(around) < kLeastContrast * 0.5) discard;
#else
  vec2 right = vec2(uPixel.x, 0.0);
  vec2 up = vec2(0.0, uPixel.y);
  ivec2 pixel = ivec2(gl_FragCoord.xy);
  float here = Brightness(pixel);
  vec4 steps = vec4(Brightness(pixel - ivec2(1, 0)), Brightness(pixel + ivec2(1, 0)), Brightness(pixel - ivec2(0, 1)),
                    Brightness(pixel + ivec2(0, 1))) - here;
  vec4 sizes = abs(steps);
  float contrast = max(max(sizes.x, sizes.y), max(sizes.z, sizes.w));

  float slope = Brightness(vUv + 0.5 * (up + right)) - Brightness(vUv - 0.5 * (up + right));
  float antislope = Brightness(vUv + 0.5 * (up - right)) - Brightness(vUv - 0.5 * (up - right));
  bool level = abs(slope + antislope) + abs(steps.z + steps.w) >= abs(slope - antislope) + abs(steps.x + steps.y);
  vec2 sides = level ? steps.zw : steps.xy;
  bool forwards = abs(sides.y) > abs(sides.x);
  float rise = forwards ? sides.y : sides.x;
  vec2 across = (level ? up : right) * (forwards ? 1.0 : -1.0);
  vec2 along = level ? right : up;

  // The nearer a pixel is to the end of its stair, the more of it lies beyond the true edge.
  vec2 ahead = StairEnd(vUv + 0.5 * across, along, here + 0.5 * rise, 0.25 * abs(rise));
  vec2 behind = StairEnd(vUv + 0.5 * across, -along, here + 0.5 * rise, 0.25 * abs(rise));
  vec2 nearer = ahead.x < behind.x ? ahead : behind;
  float beyond = nearer.y * rise > 0.0 ? 0.5 - (nearer.x - 0.5) / (ahead.x + behind.x - 1.0) : 0.0;
  // A pixel at a corner has no stair to speak of.
  float corner = 0.5 * max(abs(dot(steps, vec4(0.25))) / max(contrast, kLeastContrast) - 0.1, 0.0);
  oColor = texture(uPicture, vUv + across * max(beyond, min(corner, 0.25)));
#endif
})";

// In texture coordinates.
std::vector<Vec2> Triangles(const Patches& patches, const Region& whole) {
  constexpr std::array<Vec2, 6> kSquare{{{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}}};
  std::vector<Vec2> corners;
  for (const Patches::Box& box : patches.Boxes(whole.width, whole.height)) {
    for (const Vec2 corner : kSquare) {
      // Boxes are in pixels: one from 100 to 150 in a picture 200 wide spans 0.5 to 0.75.
      corners.push_back((Vec2(box.x, box.y) + corner * Vec2(box.width, box.height)) /
                        Vec2(whole.width, whole.height));
    }
  }
  return corners;
}

}  // namespace

EdgeSmoother::EdgeSmoother(int width, int height)
    : shaders(kVertexSource, kFragmentSource, {"FIND_EDGES"}),
      smoothed(width, height, Surface::Depth::With) {}

const Surface& EdgeSmoother::Update(const Surface& picture, const Patches& changed) {
  // Pixels that the second pass skips keep this plain copy.
  picture.CopyTo(smoothed, changed, Surface::Depth::Without);
  const Region whole = smoothed.Whole();
  whole.Bind();
  // Clearing obeys the depth mask, which the last pass of the previous call left off.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  picture.BindAsTexture();
  const std::vector<Vec2> corners = Triangles(changed, whole);
  glBindVertexArray(layout);
  FillBuffer(GL_ARRAY_BUFFER, cornerBuffer, corners, GL_STREAM_DRAW);
  SetAttribute(0, 2, sizeof(Vec2), 0);

  // Only the depth test makes the software rasteriser skip a pixel's shader, so the first pass marks the
  // edges in depth and the costly second one runs there alone.
  glEnable(GL_DEPTH_TEST);
  // The first pass writes its depth wherever it does not discard, and the second draws only where
  // it meets that same depth instead of the cleared one. The first uses GL_ALWAYS because GL
  // writes no depth while the test is disabled.
  for (const bool finding : {true, false}) {
    glDepthFunc(finding ? GL_ALWAYS : GL_EQUAL);
    glDepthMask(finding);
    glColorMask(!finding, !finding, !finding, !finding);
    shaders.Use({finding}).Set("uPixel", Vec4(1.f / whole.width, 1.f / whole.height, whole.width - 1, whole.height - 1));
    glDrawArrays(GL_TRIANGLES, 0, corners.size());
  }
  glDisable(GL_DEPTH_TEST);
  return smoothed;
}

}  // namespace wyldra
