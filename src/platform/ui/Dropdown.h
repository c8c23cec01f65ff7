#pragma once

#include <string>
#include <vector>

#include "platform/scene/Event.h"
#include "platform/ui/Control.h"
#include "platform/ui/Text.h"

namespace wyldra {

/// Shows one of several options. A tap opens their list above everything; a tap outside closes it.
class Dropdown : public Control {
 public:
  std::vector<std::string> options;
  /// Index of the chosen option.
  int value = 0;
  /// Shows the chosen option.
  Ref<Text> caption;
  /// Builds one row: a Button whose first Text is given the option. A child named "Checkmark", if there is
  /// one, is active on the chosen row only.
  Template rowTemplate;
  /// Optional: builds the panel behind the rows (its Images; the list sets its rectangle).
  Template panelTemplate;
  float rowHeight = 120;
  /// Between the panel's edge and the rows.
  float panelPadding = 12;
  /// Raised when the player picks another option.
  Event<int> onValueChanged;

  void Open();
  void Close();
  bool IsOpen() const;

  void Arrange() override;
  void OnTap(Vec2) override { Open(); }
  void OnDisable() override { Close(); }

 private:
  void AddRow(GameObject& rows, int index);
  void Choose(int index);

  Ref<GameObject> list;
};

}  // namespace wyldra
