/*
 * Types a text out by giving the label a prefix one character longer at each tick. AddWrite arms
 * the writer, and Update disarms it by letting go of the label once the whole text shows.
 */
#include "core/scenery/TextWriter.h"

#include "platform/text/Utf8.h"
#include "platform/ui/Text.h"

namespace wyldra {

void TextWriter::AddWrite(Ref<Text> label, std::string text, float secondsPerCharacter) {
  uiText = std::move(label);
  textToWrite = std::move(text);
  timePerCharacter = secondsPerCharacter;
  characterIndex = 0;
}

void TextWriter::Rewrite(Ref<Text> label) { AddWrite(label, label->text, kDefaultSecondsPerCharacter); }

void TextWriter::Start() {
  if (uiText && textToWrite.empty()) Rewrite(uiText);
}

void TextWriter::Update() {
  if (!uiText) return;
  timer -= Time::DeltaTime();
  if (timer > 0) return;
  // Added rather than reset, so that a late frame shortens the next wait.
  timer += timePerCharacter;
  uiText->text = utf8::Prefix(textToWrite, ++characterIndex);
  if (characterIndex >= utf8::Length(textToWrite)) uiText = nullptr;
}

}  // namespace wyldra
