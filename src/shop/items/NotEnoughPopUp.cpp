/*
 * Shows the refusal popup, leaves its closing to a timed call, and opens the gem and gold panel
 * without waiting for it.
 */
#include "shop/items/NotEnoughPopUp.h"

#include "core/helpers/Motion.h"
#include "shop/coins/DiamondAndGoldShopManager.h"

namespace wyldra {

namespace {
constexpr float kShownSeconds = 1.5f;
}

void NotEnoughPopUp::Start() {
  Motion::Hide(notEnoughPopUp);
  // OpenNotEnoughPopUp() relies on this lookup, so Start() has to run first.
  goldDiamondShop = FindOn<DiamondAndGoldShopManager>(DiamondAndGoldShopManager::kObjectName);
}

void NotEnoughPopUp::OpenNotEnoughPopUp() {
  Motion::Open(notEnoughPopUp);
  Invoke(&NotEnoughPopUp::CloseNotEnoughPopUp, kShownSeconds);
  goldDiamondShop->OpenGemAndGoldShopCanvas();
}

void NotEnoughPopUp::CloseNotEnoughPopUp() { Motion::Close(notEnoughPopUp, Motion::kQuickCloseSeconds); }

}  // namespace wyldra
