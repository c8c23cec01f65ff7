// Turns the SVG drawings into bitmaps, which load ten times as fast: wyldra-rasterise ASSETS OUTPUT.

#include <SDL_image.h>

#include <filesystem>
#include <iostream>
#include <memory>

namespace {

namespace fs = std::filesystem;

constexpr int kIconPixels = 256;
constexpr int kLogoPixels = 960;
constexpr int kRoadMapPixels = 720;

// Returns false if opening, drawing or saving fails, and the caller then reads the reason from
// SDL_GetError. A height of 0 makes SDL_image derive it from the width, so the proportions are
// kept.
bool Rasterise(const fs::path& drawing, int width, const fs::path& bitmap) {
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(SDL_RWFromFile(drawing.c_str(), "rb"),
                                                                SDL_RWclose);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
      file ? IMG_LoadSizedSVG_RW(file.get(), width, 0) : nullptr, SDL_FreeSurface);
  return picture && SDL_SaveBMP(picture.get(), bitmap.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: wyldra-rasterise ASSETS OUTPUT\n";
    return 2;
  }
  for (const auto& [folder, width] : {std::pair("icons", kIconPixels), {"road-maps", kRoadMapPixels}}) {
    const fs::path output = fs::path(argv[2]) / folder;
    fs::create_directories(output);
    // Whatever lies in the folder is taken for a drawing, so a stray file that is not an SVG ends
    // the run.
    for (const auto& entry : fs::directory_iterator(fs::path(argv[1]) / folder)) {
      const fs::path& drawing = entry.path();
      const fs::path bitmap = output / drawing.filename().replace_extension("bmp");
      // The logo is wider than it is tall: 960 pixels across at 24:11 gives 440 down.
      if (Rasterise(drawing, drawing.stem() == "logo" ? kLogoPixels : width, bitmap)) continue;
      std::cerr << drawing.string() << ": " << SDL_GetError() << '\n';
      // The first failure stops the run, and bitmaps written before it stay in the output folder.
      return 1;
    }
  }
}
