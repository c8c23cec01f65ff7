// Writes every sound of the game into a folder, as a step of the build.

#include <iostream>
#include <string>

#include "art/sound/Recipes.h"

int main(int argc, char** argv) {
  using namespace wyldra::art;
  if (argc != 2) {
    std::cerr << "usage: wyldra-synthesise FOLDER\n";
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const auto make : {sound::MakeEffects, sound::MakePrompts, sound::MakeTunes}) {
      for (const auto& [sfx, track] : make()) track.Save(folder / (std::string(SfxName(sfx)) + ".wav"));
    }
  } catch (const std::exception& error) {
    std::cerr << "wyldra-synthesise: " << error.what() << '\n';
    return 1;
  }
}
