#pragma once

#include "platform/scene/Component.h"

namespace wyldra {

class Toggle;
class UserRepository;

/// The sign-in screen's buttons, which want the terms accepted first.
class AcceptToggle : public Component {
 public:
  Ref<Toggle> toggleAccept;
  Ref<GameObject> popUpRegister;
  Ref<GameObject> textPleaseAccept;

  void PlayNowButton();
  void RegisterButton();
  void OpenURLterms() const;

  void Start() override;

 private:
  /// Shows the hint for a moment when they are not.
  bool TermsAreAccepted();
  void TextPleseIsHide() { textPleaseAccept->SetActive(false); }

  Ref<UserRepository> userRepository;
};

}  // namespace wyldra
