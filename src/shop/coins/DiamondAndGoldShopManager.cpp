/*
 * Slides the gem and gold panel in and out, and raises onOpened once the marker is back on the
 * first tab.
 */
#include "shop/coins/DiamondAndGoldShopManager.h"

#include "core/helpers/Motion.h"
#include "shop/coins/DiamondGoldShowByType.h"

namespace wyldra {

void DiamondAndGoldShopManager::Start() {
  gemAndGoldShopCanvas = FindByName(kObjectName);
  diamondGoldShowByType = Object().Get<DiamondGoldShowByType>();
}

void DiamondAndGoldShopManager::OpenGemAndGoldShopCanvas() {
  diamondGoldShowByType->Highlight(kAllTab);
  Motion::SlideIn(gemAndGoldShopCanvas);
  onOpened.Raise();
}

// Only children with the gold tag are destroyed, so other content of the panel is left in place.
void DiamondAndGoldShopManager::CloseGemAndGoldShopCanvas() {
  Motion::SlideOut(gemAndGoldShopCanvas);
  DiamondGoldShowByType::RemoveGoldEntries(GemGoldContent);
}

}  // namespace wyldra
