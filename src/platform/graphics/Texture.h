#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/graphics/Picture.h"

namespace wyldra {

struct Portrait;
class Texture;
using TextureRef = std::shared_ptr<const Texture>;

struct Sampling {
  bool mipmaps = true;  // Turn off for palettes and for pictures shown near their own size: it draws faster.
  bool repeat = false;
};

// A named picture to draw with. Nothing is made or loaded until a renderer needs it, and the renderer's copy
// goes when the texture does. Texture coordinates run from (0, 0) at the top left to (1, 1) at the bottom
// right.
class Texture {
 public:
  static TextureRef FromFunction(std::string name, std::function<Picture()> make, Sampling sampling = {});
  static TextureRef FromPicture(std::string name, Picture picture, Sampling sampling = {});
  // See Picture::Load. A file that cannot be read is logged and draws as nothing.
  static TextureRef FromFile(std::string name, std::filesystem::path file, int width = 0, int height = 0,
                             Sampling sampling = {});
  // A square picture of a model on a clear background, which the renderer takes on first use.
  static TextureRef FromPortrait(std::string name, int side, std::function<Portrait()> stage);
  // Clear at first; its owner changes it through Edit (a glyph atlas, a web page).
  static std::shared_ptr<Texture> Updatable(std::string name, int width, int height);

  // The pixels, for changing rows [top, top + rows). Those rows are sent again before the next draw.
  Picture& Edit(int top = 0, int rows = Picture::kMaxSide);

  // In pixels. Makes the picture if that is the only way to know.
  Vec2 Size() const;

  // For renderers.
  struct Rows {
    int top = 0;
    int bottom = 0;
  };
  const Picture& Pixels() const;
  // For a renderer that keeps a copy of its own: frees the pixels of a picture from a file, which is read
  // again if they are needed.
  void ReleasePixels() const;
  bool IsPortrait() const { return stage != nullptr; }
  Portrait Stage() const;
  int Revision() const { return revision; }
  // The rows edited since a renderer copied revision `copied`.
  Rows TakeEditedRows(int copied) const;

  std::string name;
  Sampling sampling;

 private:
  mutable std::function<Picture()> make;
  std::function<Picture()> reload;
  mutable Picture picture;
  mutable bool released = false;
  mutable Vec2 releasedSize{0};
  std::function<Portrait()> stage;
  int portraitSide = 0;
  int revision = 0;
  mutable int takenRevision = 0;
  mutable Rows edited;
};

}  // namespace wyldra
