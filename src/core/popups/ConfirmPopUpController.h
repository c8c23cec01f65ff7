/*
 * Declares the question popup, whose stored actions are run through `Answer` at most once the
 * question is open.
 */
#pragma once

#include <functional>
#include <string>

#include "platform/scene/Component.h"

namespace wyldra {

class Text;

/// A scene's question popup. Either action may be empty.
class ConfirmPopUpController : public Component {
 public:
  using Action = std::function<void()>;

  Ref<GameObject> confirmPopUp;
  Ref<Text> questionTMP;

  void OpenPopupConfirm(const std::string& question, Action okAction, Action cancellAction);
  void OK();
  void Cancell();
  void CloseConfirmPopUp();

  void Start() override;

 private:
  void Answer(Action action);

  Action okActionCallback;
  Action cancellActionCallback;
  // True from opening until the popup is closed. The callbacks stay stored afterwards, so this
  // flag, not their presence, tells whether an answer still counts.
  bool isAsking = false;
};

}  // namespace wyldra
