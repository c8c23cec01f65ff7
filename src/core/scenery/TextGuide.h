#pragma once

#include "core/scenery/TextWriter.h"

namespace wyldra {

/// Has a TextWriter write out a guide's text when the guide first shows.
class TextGuide : public Component {
 public:
  Ref<Text> textGuide;
  Ref<TextWriter> textWriter;

  void Start() override { textWriter->Rewrite(textGuide); }
};

}  // namespace wyldra
