#pragma once

#include "core/records/Items.h"
#include "platform/scene/Component.h"

namespace wyldra {

class Image;
class Text;

/// One owned item in a picker.
class ItemRow : public Component {
 public:
  Ref<Image> icon;
  Ref<Text> name, count, power, speed, heigh, wiegh, iq, health, exp;

  virtual void Fill(const Items& item);
  /// Makes the row's item the item in use.
  virtual void GetDataItem();

 private:
  std::string id;
};

}  // namespace wyldra
