#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"

namespace wyldra {

struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  static Pixel From(Color color);
  bool operator==(const Pixel&) const = default;
};

// Pixels in memory, top row first, with straight (not premultiplied) alpha.
struct Picture {
  static constexpr int kMaxSide = 4096;

  Picture() = default;
  Picture(int width, int height, Pixel fill = {})
      : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

  // Asks `paint` for the colour at each pixel's centre: (0, 0) is the top left corner, (1, 1) the bottom
  // right.
  static Picture Paint(int width, int height, const std::function<Color(Vec2 uv)>& paint);
  // A PNG or JPEG from outside. Nothing if it is damaged, of another kind or over kMaxSide.
  static std::optional<Picture> Decode(std::string_view bytes);
  // A PNG, JPEG or SVG file. An SVG is drawn to fit the size; a side of 0 follows the other, or the file.
  static std::optional<Picture> Load(const std::filesystem::path& file, int width = 0, int height = 0);

  // The bytes of a file; empty for an empty picture.
  std::string EncodePng() const;
  std::string EncodeJpeg(int quality = 75) const;
  bool SavePng(const std::filesystem::path& file) const;

  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace wyldra
