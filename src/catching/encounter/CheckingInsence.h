#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

class Text;

/// Knows whether an incense burns, and shows the time that it has left.
class CheckingInsence : public Component {
 public:
  Ref<GameObject> imgIncense;
  bool isUsingIncense = false;
  Ref<Text> durationText;

  void CheckIncenseDuration();
  void ShowTimeRemain();

  void Awake() override;
  void Start() override { CheckIncenseDuration(); }
  void Update() override { ShowTimeRemain(); }

 private:
  /// The incense's end has been handled.
  bool oneCall = false;
};

}  // namespace wyldra
