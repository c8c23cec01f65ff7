#include "platform/ui/SafeArea.h"

#include "platform/scene/PerRun.h"
#include "platform/ui/RectTransform.h"

namespace wyldra {

namespace {
PerRun<float> coveredHeight;
}

void SafeArea::SetCoveredHeight(float pixels) { *coveredHeight = pixels; }

// Only ever lowers, so that a panel which the game has moved further down stays there.
void SafeArea::Arrange() {
  RectTransform& rect = RectTransform::Of(Object());
  if (rect.OffsetMax().y > -*coveredHeight) rect.SetOffsetMax({rect.OffsetMax().x, -*coveredHeight});
}

}  // namespace wyldra
