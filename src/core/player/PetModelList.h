#pragma once

#include <vector>

#include "core/helpers/Lookup.h"
#include "platform/scene/Component.h"

namespace wyldra {

/// A scene's pet model templates, named by PetModelName.
class PetModelList : public Component {
 public:
  std::vector<Template> PetModel;

  /// An empty template when there is no such model.
  const Template& Find(const std::string& species, const std::string& rarity) const {
    return FindTemplate(PetModel, PetModelName(species, rarity));
  }
};

}  // namespace wyldra
