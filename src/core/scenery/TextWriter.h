#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace wyldra {

class Text;

/// Writes a text into a label one character after another, beginning with the label's own text.
class TextWriter : public Component {
 public:
  static constexpr float kDefaultSecondsPerCharacter = 0.05f;

  /// Absent while there is nothing to write.
  Ref<Text> uiText;

  void AddWrite(Ref<Text> label, std::string text, float secondsPerCharacter);
  /// Writes out what the label holds now, at the default pace.
  void Rewrite(Ref<Text> label);

  void Start() override;
  void Update() override;

 private:
  std::string textToWrite;
  std::size_t characterIndex = 0;
  float timePerCharacter = kDefaultSecondsPerCharacter;
  float timer = 0;
};

}  // namespace wyldra
