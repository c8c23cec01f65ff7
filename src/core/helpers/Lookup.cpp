/*
 * Finds sprites and templates by exact name, and builds the names that pet models and sprites are
 * looked up by.
 */
#include "core/helpers/Lookup.h"

#include <algorithm>

#include "platform/ui/Image.h"

namespace wyldra {

void ShowSprite(const Ref<Image>& image, const std::vector<SpriteRef>& sprites, std::string_view name) {
  if (SpriteRef sprite = FindNamed(sprites, name); sprite && image) image->sprite = std::move(sprite);
}

const Template& FindTemplate(std::span<const Template> templates, std::string_view name) {
  // Static because a reference to it is returned. A template that is found is a reference into the
  // caller's list and lasts only as long as that.
  static const Template kNone;
  const auto found = std::ranges::find(templates, name, &Template::name);
  return found == templates.end() ? kNone : *found;
}

std::string PetModelName(const std::string& species, const std::string& rarity) {
  return species + "_" + rarity;
}

std::string PetSpriteName(const std::string& species, const std::string& rarity, const std::string& element) {
  return PetModelName(species, rarity) + "_" + element;
}

}  // namespace wyldra
