#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

class ItemInformationManager;
class TransitionBetwenScenes;
class UseIncenseRepository;

/// Takes the player to where the item of the information popup is used.
class UseItemButton : public Component {
 public:
  Ref<ItemInformationManager> itemInformationManager;
  Ref<TransitionBetwenScenes> transitionBetwenScenes;
  Ref<UseIncenseRepository> useIncenseRepository;

  /// Whether UseItem leads anywhere.
  bool HasUse() const;
  void UseItem();

 private:
  void UseCatchingItem(const std::string& name);
};

}  // namespace wyldra
