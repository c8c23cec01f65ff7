/*
 * Converts between image files and RGBA pixels in memory through SDL and SDL_image. PNG and JPEG
 * bytes must show an acceptable size in their header before they are loaded. Every loader ends in
 * Adopt, which takes ownership of the surface and copies its pixels out. Encoding wraps the pixels
 * in a surface and gathers the output in a string. Failures come back as an empty optional or an
 * empty string.
 */
#include "platform/graphics/Picture.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/device/Files.h"

namespace wyldra {
namespace {

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using SdlStream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

SdlStream Reading(std::string_view bytes) {
  // The stream reads the bytes in place, so they must outlive it.
  return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

// Bytes past the end are left out, so a read that starts there gives 0.
uint32_t BigEndian(std::string_view bytes, size_t at, size_t length) {
  uint32_t value = 0;
  for (const char byte : bytes.substr(std::min(at, bytes.size()), length)) {
    value = value << 8 | static_cast<uint8_t>(byte);
  }
  return value;
}

// The longer side that a PNG's or JPEG's header claims, so that a small file cannot ask for a vast picture.
std::optional<uint32_t> ClaimedSide(std::string_view bytes) {
  // The length is given because the literal holds zero bytes, which would otherwise end it. With
  // IHDR as the first chunk, the width is at byte 16 and the height at byte 20.
  if (bytes.starts_with(std::string_view("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16))) {
    return std::max(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
  }
  if (!bytes.starts_with("\xff\xd8")) return std::nullopt;
  constexpr uint32_t kBaselineFrame = 0xffc0, kProgressiveFrame = 0xffc2, kHuffmanTables = 0xffc4;
  constexpr uint32_t kQuantisationTables = 0xffdb, kComment = 0xfffe;
  // A segment's length counts its own two bytes but not the marker's two, so a length of 16 means
  // a step of 18. Even a length of 0 moves on by 2, so the loop ends.
  for (size_t at = 2; at < bytes.size(); at += 2 + BigEndian(bytes, at + 2, 2)) {
    const uint32_t marker = BigEndian(bytes, at, 2);
    if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
      // One byte of precision follows the length, then the height and the width.
      return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
    }
    // These segments may stand before the frame header. Anything else ends the search, and Decode
    // then refuses the picture.
    if (marker != kHuffmanTables && (marker < kQuantisationTables || marker > kComment)) break;
  }
  return std::nullopt;
}

std::optional<Picture> Adopt(SDL_Surface* loaded) {
  const SdlSurface original(loaded, SDL_FreeSurface);
  if (!original || loaded->w == 0 || loaded->h == 0) return std::nullopt;
  // Straight into the picture: a road map is megabytes, and each copy on the way cost milliseconds.
  Picture picture(loaded->w, loaded->h);
  const bool locked = SDL_MUSTLOCK(loaded) && SDL_LockSurface(loaded) == 0;
  // The format alone carries no palette, so this fails for indexed pictures and the slower way
  // below takes over.
  const bool converted =
      !SDL_HasColorKey(loaded) &&
      SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format, loaded->pixels, loaded->pitch,
                        SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), loaded->w * sizeof(Pixel)) == 0;
  if (locked) SDL_UnlockSurface(loaded);
  if (converted) return picture;
  // Palettes, and colour keys, which only a surface's conversion turns into alpha.
  const SdlSurface rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) return std::nullopt;
  // Row by row, because a surface's rows may be padded beyond width x 4 bytes.
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(&picture.At(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                rgba->w * sizeof(Pixel));
  }
  return picture;
}

std::string Encode(const Picture& picture, const std::function<int(SDL_Surface*, SDL_RWops*)>& save) {
  if (picture.pixels.empty()) return {};
  // The surface borrows the pixels and does not free them.
  const SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(
                               const_cast<Pixel*>(picture.pixels.data()), picture.width, picture.height, 32,
                               picture.width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
                           SDL_FreeSurface);
  std::string bytes;
  // Only `write` is set, so `save` must not seek in the stream or close it; both callers pass 0 to
  // leave it open.
  SDL_RWops appender{};
  appender.hidden.unknown.data1 = &bytes;
  appender.write = [](SDL_RWops* stream, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    // SDL expects the number of items written, not of bytes.
    return count;
  };
  return surface && save(surface.get(), &appender) == 0 ? bytes : std::string();
}

}  // namespace

Pixel Pixel::From(Color color) {
  const auto byte = [](float value) {
    // Adding a half rounds to the nearest: 0.5 becomes 128, and 1 stays 255.
    return static_cast<uint8_t>(std::clamp(value, 0.f, 1.f) * UINT8_MAX + 0.5f);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Picture Picture::Paint(int width, int height, const std::function<Color(Vec2)>& paint) {
  Picture picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      picture.At(x, y) = Pixel::From(paint((Vec2(x, y) + 0.5f) / Vec2(width, height)));
  }
  return picture;
}

std::optional<Picture> Picture::Decode(std::string_view bytes) {
  const std::optional<uint32_t> side = ClaimedSide(bytes);
  if (!side || *side > kMaxSide) return std::nullopt;
  // ClaimedSide has let through only PNG and JPEG, so what is not the first is the second. The
  // temporary stream lives until the load has returned.
  return Adopt((bytes.starts_with("\x89PNG") ? IMG_LoadPNG_RW : IMG_LoadJPG_RW)(Reading(bytes).get()));
}

std::optional<Picture> Picture::Load(const std::filesystem::path& file, int width, int height) {
  if (file.extension() == ".bmp") return Adopt(SDL_LoadBMP(file.c_str()));
  const std::optional<std::string> bytes = ReadFile(file);
  if (!bytes || bytes->empty()) return std::nullopt;
  // Other extensions are not relied on: Decode tells the kind from the content.
  if (file.extension() != ".svg") return Decode(*bytes);
  return Adopt(IMG_LoadSizedSVG_RW(Reading(*bytes).get(), width, height));
}

std::string Picture::EncodePng() const {
  return Encode(*this, [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SavePNG_RW(surface, out, 0); });
}

std::string Picture::EncodeJpeg(int quality) const {
  return Encode(
      *this, [&](SDL_Surface* surface, SDL_RWops* out) { return IMG_SaveJPG_RW(surface, out, 0, quality); });
}

bool Picture::SavePng(const std::filesystem::path& file) const {
  const std::string bytes = EncodePng();
  // An empty picture or a failed encoding leaves the file untouched.
  return !bytes.empty() && WriteFile(file, bytes);
}

}  // namespace wyldra
