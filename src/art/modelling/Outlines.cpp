/*
 * Lists the corners of flat figures anticlockwise, either computed from angles, mirrored from a
 * right half or written out in full.
 */
#include "art/modelling/Outlines.h"

namespace wyldra::art {
namespace {

// The whole of a symmetric outline, from its right half drawn from bottom to top.
std::vector<Vec2> Symmetric(std::vector<Vec2> outline) {
  // The first and last points lie on the axis and are not repeated. Walking backwards keeps the
  // order anticlockwise: the leaf's 5 points become 8. At least two points are needed.
  for (std::size_t i = outline.size() - 2; i > 0; --i) outline.push_back(outline[i] * Vec2{-1, 1});
  return outline;
}

}  // namespace

std::vector<Vec2> StarOutline(int tips, float waist) {
  std::vector<Vec2> outline;
  for (int corner = 0; corner < 2 * tips; ++corner) {
    // Starts at the top. Five tips give steps of 36 degrees, with even corners as tips and odd
    // ones as notches.
    const float angle = glm::radians(90 + 180.0f * corner / tips);
    outline.push_back(Vec2{std::cos(angle), std::sin(angle)} * (corner % 2 ? waist / 2 : 0.5f));
  }
  return outline;
}

std::vector<Vec2> HeartOutline() {
  return Symmetric({{0, -0.48f},
                    {0.24f, -0.28f},
                    {0.45f, -0.02f},
                    {0.51f, 0.2f},
                    {0.43f, 0.39f},
                    {0.26f, 0.46f},
                    {0.1f, 0.4f},
                    {0, 0.26f}});
}

std::vector<Vec2> LeafOutline() {
  return Symmetric({{0, -0.5f}, {0.19f, -0.36f}, {0.28f, -0.1f}, {0.21f, 0.2f}, {0, 0.5f}});
}

std::vector<Vec2> BoltOutline() {
  return {{-0.14f, -0.5f}, {0.32f, 0.12f},  {0.04f, 0.12f},  {0.18f, 0.5f},
          {-0.08f, 0.5f},  {-0.3f, -0.08f}, {-0.02f, -0.08f}};
}

}  // namespace wyldra::art
