#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/PerRun.h"

namespace wyldra {

class Dropdown;

/// The language list of the settings screen.
class ChooseLanguage : public Component {
 public:
  static inline Ref<ChooseLanguage> instance;

  Ref<Dropdown> dropdown;

  /// Stores and selects the language, and restarts the hub if the settings screen of this hub armed that.
  static void LocaleSelected(int index);
  static void SelectStoredLocale();
  /// Arms the restart.
  void CanReloadScene() { *isReload = true; }

  void Awake() override;
  void Start() override { StartRoutine(FillList()); }

 private:
  Routine FillList();
  static void Apply(int index);

  static inline PerRun<bool> isReload;
};

}  // namespace wyldra
