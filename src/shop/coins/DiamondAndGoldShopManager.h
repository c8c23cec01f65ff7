#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace wyldra {

class DiamondGoldShowByType;

/// The gem and gold panel, to which a refused purchase leads.
class DiamondAndGoldShopManager : public Component {
 public:
  static constexpr char kObjectName[] = "GemAndGoldShopCanvas";

  Ref<GameObject> GemGoldContent;
  /// The panel has no offers of its own: the scene fills it from here.
  Event<> onOpened;

  void OpenGemAndGoldShopCanvas();
  void CloseGemAndGoldShopCanvas();

  void Start() override;

 private:
  Ref<GameObject> gemAndGoldShopCanvas;
  Ref<DiamondGoldShowByType> diamondGoldShowByType;
};

}  // namespace wyldra
