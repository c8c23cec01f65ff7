#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/Sprite.h"
#include "platform/scene/GameObject.h"

namespace wyldra {

class Image;

/// The last sprite, texture or material of exactly that name; null when there is none.
template <class T>
std::shared_ptr<T> FindNamed(const std::vector<std::shared_ptr<T>>& list, std::string_view name) {
  for (auto entry = list.rbegin(); entry != list.rend(); ++entry) {
    if (*entry && (*entry)->name == name) return *entry;
  }
  return nullptr;
}

/// Shows the sprite of that name. Without one, or without the image, nothing changes.
void ShowSprite(const Ref<Image>& image, const std::vector<SpriteRef>& sprites, std::string_view name);

/// The first template of exactly that name; an empty one, which tests false, when there is none.
const Template& FindTemplate(std::span<const Template> templates, std::string_view name);

/// "Fox_Rare" and "Fox_Rare_Fire".
std::string PetModelName(const std::string& species, const std::string& rarity);
std::string PetSpriteName(const std::string& species, const std::string& rarity, const std::string& element);

}  // namespace wyldra
