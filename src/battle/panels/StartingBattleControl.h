#pragma once

#include "platform/ui/Text.h"

namespace wyldra {

/// The names on the popup that comes before a match.
class StartingBattleControl : public Component {
 public:
  Ref<Text> competitorName, userName;
};

}  // namespace wyldra
