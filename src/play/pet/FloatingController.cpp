/*
 * Writes the chosen item's gains once, at Start, so choosing another item later does not alter a
 * text already floating.
 */
#include "play/pet/FloatingController.h"

#include "core/helpers/Labels.h"
#include "play/items/ItemUsing.h"

namespace wyldra {
namespace {

void ShowSigned(const Ref<Text>& label, const std::string& gain) {
  // "5" becomes "+5", while "-3" keeps its own sign.
  SetText(label, gain.starts_with('-') ? gain : "+" + gain);
}

}  // namespace

void FloatingController::Start() {
  const ItemUsing& item = ItemUsing::instance;
  ShowSigned(power, item.power);
  ShowSigned(speed, item.speed);
  ShowSigned(hieght, item.hieght);
  ShowSigned(wiegh, item.wiegh);
  ShowSigned(iq, item.iq);
  ShowSigned(health, item.health);
  ShowSigned(exp, item.exp);
}

}  // namespace wyldra
