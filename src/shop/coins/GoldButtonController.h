/*
 * Declares the entry that shows an offer and keeps the id its purchase sends.
 */
#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace wyldra {

class Button;
class BuyCoinRepository;
class Image;
class Text;
struct CoinIngame;

/// One gold-for-diamonds entry of the coin shop.
class GoldButtonController : public Component {
 public:
  // BuyCoin() sends it as coinId; it is 0 until Show() has run.
  int goldId = 0;
  std::string payType;
  Ref<Text> goldPrice, goldCount;
  Ref<Image> goldIcon;
  Ref<Button> button;

  void Show(const CoinIngame& offer);

  void Start() override;

 private:
  Ref<BuyCoinRepository> buyCoin;
};

}  // namespace wyldra
