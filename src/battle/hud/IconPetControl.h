#pragma once

#include "core/records/PetUsers.h"
#include "platform/scene/Component.h"

namespace wyldra {

class AIBattleController;
class Image;

/// One pet in a row of team icons. An opposing one is covered until that pet is fielded.
class IconPetControl : public Component {
 public:
  /// The icon made last.
  static inline Ref<IconPetControl> Instance;

  Ref<Image> iconPet;
  Ref<GameObject> imgBlock;
  PetUsers petUsers;

  void Awake() override { Instance = this; }
  void Start() override;
  void Update() override;

 private:
  Ref<AIBattleController> aIBattleController;
  bool isLocked = false;
};

}  // namespace wyldra
