// Draws contact sheets of the pets and items, for whoever is modelling or animating them.
//   pet-sheet FILE.png species|backs|faces|items
//   pet-sheet FILE.png wardrobe|clips SPECIES

#include <cstdio>
#include <map>

#include "art/items/Items.h"
#include "art/modelling/Primitives.h"
#include "art/pets/PetModel.h"
#include "desktop/render/OffscreenRenderer.h"
#include "platform/graphics/Screen.h"

namespace wyldra::art {
namespace {

// Cells run row by row from the top left.
struct Sheet {
  int columns;
  int cellPixels;
  std::vector<Portrait> cells;
};

const MaterialRef& Coat(size_t index) { return PetElementMaterials()[index % kPetElements.size()]; }

Sheet EverySpecies(int cellPixels, bool dressed, Vec3 viewFrom) {
  // One coat for each species, by its place in kPetSpecies, so a new species needs an entry here
  // too.
  constexpr size_t kCoats[] = {1, 3, 2, 4, 3, 0, 1, 2, 0, 1, 4, 0};
  Sheet sheet{4, cellPixels};
  for (size_t i = 0; i < kPetSpecies.size(); ++i) {
    const Rank rank = dressed ? Rank(i % kPetRarities.size()) : Rank::Common;
    sheet.cells.push_back(PetModel::Of(kPetSpecies[i]).Posed(rank, Coat(kCoats[i])));
    sheet.cells.back().viewFrom = viewFrom;
  }
  return sheet;
}

// Each element fills one row, with a column for each rank, so the column count must stay the
// number of rarities.
Sheet Wardrobe(const PetModel& model) {
  Sheet sheet{kPetRarities.size(), 300};
  for (size_t element = 0; element < kPetElements.size(); ++element) {
    for (size_t rank = 0; rank < kPetRarities.size(); ++rank) {
      sheet.cells.push_back(model.Posed(Rank(rank), Coat(element)));
    }
  }
  return sheet;
}

// A column for each clip, over a patch of ground.
Sheet Clips(const PetModel& model) {
  const MeshDraw ground{MakeMesh([] { return Disc(1).Painted(0x9ad97a).ToMeshData(); }), MakeMaterial({})};
  Sheet sheet{kPetClips.size(), 190};
  // Phases are fractions of a clip's length, so a row compares clips of different lengths at the
  // same stage: 0.3 of a two-second clip is posed at 0.6 seconds. The phase is the outer loop
  // because cells are stored by row.
  for (const float phase : {0.1f, 0.3f, 0.5f, 0.78f, 1.0f}) {
    for (const AnimationClipRef& clip : model.clips) {
      sheet.cells.push_back(model.Posed(Rank::Uncommon, Coat(0), clip->name, phase * clip->length));
      sheet.cells.back().parts.push_back(ground);
    }
  }
  return sheet;
}

Picture Draw(const Sheet& sheet) {
  // This rounds down, so the cells must fill whole rows: 12 cells in 4 columns give 3 rows.
  const int rows = sheet.cells.size() / sheet.columns;
  // Half the size of a cell, which serves both as the reach of its quad and as the step for
  // finding centres.
  const Vec2 half = Screen::kSize / Vec2(sheet.columns, rows) / 2.0f;
  const auto box = [](Vec2 centre, Vec2 reach) {
    return Quad::CornersAround(Vec3(centre, 0), kRight * reach.x, kUp * reach.y);
  };
  DrawList list;
  list.screenQuads.push_back(
      {.corners = box(Screen::kSize / 2.0f, Screen::kSize / 2.0f), .color = Color::Hex(0xfff8ea)});
  for (int i = 0; i < std::ssize(sheet.cells); ++i) {
    // Centres lie at odd multiples of half a cell, and rows are counted down from the top while y
    // goes up. With 4 columns and 3 rows, cell 5 is in column 1 and row 1, so its centre is at 3
    // half widths and 3 half heights.
    const Vec2 centre = half * Vec2(2 * (i % sheet.columns) + 1, 2 * (rows - i / sheet.columns) - 1);
    // The portrait callback refers to the sheet but copies i, which changes with each turn of the
    // loop.
    list.screenQuads.push_back(
        {.corners = box(centre, half),
         .texture = Texture::FromPortrait("Cell", sheet.cellPixels, [&, i] { return sheet.cells[i]; })});
  }
  return OffscreenRenderer().Capture(list, sheet.columns * sheet.cellPixels, rows * sheet.cellPixels);
}

// Every item picture, in rows of six.
Picture DrawItems() {
  constexpr int kColumns = 6, kCellPixels = 180;
  const std::vector<SpriteRef>& sprites = ItemSprites();
  // Rounds up so that a last row that is not full still gets its space: 13 sprites need 3 rows.
  const int rows = (std::ssize(sprites) + kColumns - 1) / kColumns;
  // The sheet is laid out on the screen's canvas, and squeezed to its own size when captured.
  const Vec2 half = Screen::kSize / Vec2(kColumns, rows) / 2.0f;
  DrawList list;
  list.screenQuads.push_back(
      {.corners = Quad::CornersAround(Vec3(Screen::kSize / 2.0f, 0), kRight * Screen::kSize.x / 2.0f,
                                      kUp * Screen::kSize.y / 2.0f),
       .color = Color::Hex(0xfff8ea)});
  for (int i = 0; i < std::ssize(sprites); ++i) {
    const Vec2 centre = half * Vec2(2 * (i % kColumns) + 1, 2 * (rows - i / kColumns) - 1);
    // The quad reaches 0.85 of the way to the cell's edges, which leaves a gap between neighbours.
    // The uv range picks the sprite's own part of its texture.
    list.screenQuads.push_back(
        {.corners = Quad::CornersAround(Vec3(centre, 0), kRight * half.x * 0.85f, kUp * half.y * 0.85f),
         .texture = sprites[i]->texture,
         .uvMin = sprites[i]->uvMin,
         .uvMax = sprites[i]->uvMax});
  }
  return OffscreenRenderer().Capture(list, kColumns * kCellPixels, rows * kCellPixels);
}

// All entries share one signature so that main can call them alike; those for the whole set of
// species ignore the name.
const std::map<std::string_view, Sheet (*)(std::string_view)> kSheets{
    {"species",
     [](std::string_view) {
       return EverySpecies(240, true, {0.72f, 0.2f, 1});
     }},
    {"faces",
     [](std::string_view) {
       return EverySpecies(420, false, {0.72f, 0.2f, 1});
     }},
    {"backs",
     [](std::string_view) {
       return EverySpecies(320, true, {0.45f, 0.45f, -1});
     }},
    {"wardrobe", [](std::string_view species) { return Wardrobe(PetModel::Of(species)); }},
    {"clips", [](std::string_view species) { return Clips(PetModel::Of(species)); }},
};

}  // namespace
}  // namespace wyldra::art

int main(int count, char** arguments) {
  using namespace wyldra::art;
  // Items are handled before the lookup because they have no entry in kSheets.
  if (count == 3 && std::string_view(arguments[2]) == "items")
    return DrawItems().SavePng(arguments[1]) ? 0 : 1;
  // The count is tested first, so the sheet name is not read when it was not given.
  if (count < 3 || !kSheets.contains(arguments[2])) {
    std::fputs("usage: pet-sheet FILE.png species|faces|backs|items|wardrobe|clips [SPECIES]\n", stderr);
    return 2;
  }
  // Exits with 0 once the picture is saved and 1 if saving fails, while wrong usage gives 2. Fox
  // stands in when no species is named.
  return Draw(kSheets.at(arguments[2])(count > 3 ? arguments[3] : "Fox")).SavePng(arguments[1]) ? 0 : 1;
}
