#pragma once

#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/PerRun.h"

namespace wyldra {

/// The player's shots in flight, oldest first, which the computer watches to dodge.
class ListObject {
 public:
  static std::vector<Ref<GameObject>>& GetSkillAttackList() { return *skillAttackList; }

 private:
  static inline PerRun<std::vector<Ref<GameObject>>> skillAttackList;
};

}  // namespace wyldra
