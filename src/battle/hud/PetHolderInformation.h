#pragma once

#include <vector>

#include "platform/graphics/Sprite.h"
#include "platform/scene/Component.h"

namespace wyldra {

class Image;
class Text;
struct PetUsers;

/// The object whose children are the team slots.
inline constexpr char kPetHolder[] = "PetHolder";

/// The slot of a pet that has been picked for the team.
class PetHolderInformation : public Component {
 public:
  /// The slot made last.
  static inline Ref<PetHolderInformation> Instance;

  /// The storage row that the pet was picked from.
  Ref<GameObject> petbutton;
  Ref<Text> petName_1, petRarity_1, petElement_1, petId_1, level, speed, power;
  Ref<Image> petIcon_1, iconElement, backGround;
  /// Named after the rarities, and the elements.
  std::vector<SpriteRef> backGroundSprite, elementSprite;
  /// The owned pet.
  int pestUserId = 0;

  /// Takes the pet's id, texts and picture.
  void Show(const PetUsers& pet);
  /// Takes the pet out of the team and puts its row back.
  void DestroyPetHolder();

  void Awake() override { Instance = this; }
  void Start() override;
};

}  // namespace wyldra
