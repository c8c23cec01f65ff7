#pragma once

#include "platform/graphics/Material.h"
#include "platform/scene/Component.h"

namespace wyldra {

class Animation;
class PetSelection;
class SkinnedMeshRenderer;

/// The hub's pet model: it wears its element's coat, and finds something new to do every few seconds.
class MainPetController : public Component {
 public:
  Ref<SkinnedMeshRenderer> bodyMesh;
  /// Named after the elements. Only a deer takes a material.
  std::vector<TextureRef> bodyTexture;
  std::vector<MaterialRef> materials;

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  static constexpr float kClipSeconds = 4;

  void WearCoat();

  Ref<Animation> anim;
  Ref<PetSelection> petSelection;
  /// The coat is on.
  bool canChangeTexture = false;
  float countDownTimer = kClipSeconds;
  int randomAnimation = 0;
};

}  // namespace wyldra
