/*
 * Holds a named picture whose pixels may be made only when asked for. The factories store either
 * the pixels or a function that supplies them, and Pixels() runs that function once. Edit counts
 * revisions and gathers the changed rows, which a renderer collects with TakeEditedRows.
 * ReleasePixels drops what a file can supply again, and the next Pixels() reads it back.
 */
#include "platform/graphics/Texture.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/graphics/Portrait.h"

namespace wyldra {
namespace {

std::shared_ptr<Texture> Named(std::string name, Sampling sampling) {
  auto texture = std::make_shared<Texture>();
  texture->name = std::move(name);
  texture->sampling = sampling;
  return texture;
}

}  // namespace

TextureRef Texture::FromFunction(std::string name, std::function<Picture()> make, Sampling sampling) {
  auto texture = Named(std::move(name), sampling);
  texture->make = std::move(make);
  return texture;
}

TextureRef Texture::FromPicture(std::string name, Picture picture, Sampling sampling) {
  auto texture = Named(std::move(name), sampling);
  texture->picture = std::move(picture);
  return texture;
}

TextureRef Texture::FromFile(std::string name, std::filesystem::path file, int width, int height,
                             Sampling sampling) {
  const auto load = [file = std::move(file), width, height] {
    std::optional<Picture> picture = Picture::Load(file, width, height);
    if (!picture) Log::Error("Cannot read the picture " + file.string());
    return std::move(picture).value_or(Picture());
  };
  auto texture = Named(std::move(name), sampling);
  texture->make = load;
  // Kept for reading a released picture again, since Pixels() empties `make`.
  texture->reload = load;
  return texture;
}

TextureRef Texture::FromPortrait(std::string name, int side, std::function<Portrait()> stage) {
  auto texture = Named(std::move(name), {});
  texture->stage = std::move(stage);
  texture->portraitSide = side;
  return texture;
}

std::shared_ptr<Texture> Texture::Updatable(std::string name, int width, int height) {
  auto texture = Named(std::move(name), {.mipmaps = false});
  texture->make = [width, height] { return Picture(width, height); };
  return texture;
}

Picture& Texture::Edit(int top, int rows) {
  const Rows more{std::max(top, 0), std::min(top + rows, Pixels().height)};
  const bool pending = revision != takenRevision;
  // Rows not yet taken are joined into one span: 2 to 5 and 10 to 12 become 2 to 12.
  edited = pending ? Rows{std::min(edited.top, more.top), std::max(edited.bottom, more.bottom)} : more;
  ++revision;
  return picture;
}

Vec2 Texture::Size() const {
  if (IsPortrait()) return Vec2(portraitSide);
  return released ? releasedSize : Vec2(Pixels().width, Pixels().height);
}

const Picture& Texture::Pixels() const {
  if (make) picture = std::exchange(make, nullptr)();
  if (std::exchange(released, false)) picture = reload();
  return picture;
}

void Texture::ReleasePixels() const {
  // Edited pixels stay, as the file lacks the changes. An empty picture is not marked as released,
  // so a failed file is not read again.
  if (!reload || revision != 0 || make || picture.pixels.empty()) return;
  releasedSize = {picture.width, picture.height};
  picture = Picture();
  released = true;
}

Portrait Texture::Stage() const { return stage(); }

Texture::Rows Texture::TakeEditedRows(int copied) const {
  // A copy older than the last take has missed rows already handed out: after a take at revision
  // 3, a renderer still at 2 gets the whole picture.
  const bool missedSome = copied < std::exchange(takenRevision, revision);
  return missedSome ? Rows{0, picture.height} : edited;
}

}  // namespace wyldra
