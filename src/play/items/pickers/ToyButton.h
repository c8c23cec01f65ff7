#pragma once

#include "play/PlayNames.h"
#include "play/items/pickers/ItemRow.h"

namespace wyldra {

/// A row of the toy picker.
class ToyButton : public ItemRow {
 public:
  void Fill(const Items& item) override;
  void GetDataItem() override;
  void DestroyFood() { Destroy(FindByTag(PlayTag::kToy)); }

 private:
  /// The kind of item, which the play request sends.
  std::string itemId;
};

}  // namespace wyldra
