#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

class Text;

/// The notice, which cannot be closed, that the server is under maintenance.
class maintenancePopUp : public Component {
 public:
  Ref<GameObject> maintainBackground;
  Ref<GameObject> maintainPopUp;
  Ref<Text> maintainText;

  void OpenMaintain();

  void Start() override;
  void Update() override;

 private:
  bool canShow = true;
};

}  // namespace wyldra
