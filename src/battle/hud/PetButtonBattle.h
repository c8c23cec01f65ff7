#pragma once

#include <vector>

#include "core/records/PetUsers.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/Component.h"

namespace wyldra {

class Image;
class Text;

/// The button that sends one pet of the team onto the field, once.
class PetButtonBattle : public Component {
 public:
  /// The button made last.
  static inline Ref<PetButtonBattle> instance;

  Ref<Text> petName, level, speedValue, powerValue;
  Ref<Image> petIcon, petElement;
  /// Shown once the pet has been sent.
  Ref<GameObject> imgBlock;
  /// Named after the elements.
  std::vector<SpriteRef> spriteElement;
  /// Named by PetModelName.
  std::vector<Template> petModel;
  Template healthBar;

  void Show(const PetUsers& pet);
  void SpawnPetToFight();
  /// Stands a model of the opposing team's first pet at the far end.
  void SpawnPetCompetitor();

  void Awake() override;

 private:
  void SetElementIcon();
  void InstantiateHealthBar(float offsetY);

  PetUsers petUsers;
  Ref<GameObject> petClone;
};

}  // namespace wyldra
