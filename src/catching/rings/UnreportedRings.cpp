/*
 * Stores the unreported throws as one line of text in the preferences and reads them back. Callers
 * load a copy, change it and save it, so a change that is not saved is lost.
 */
#include "catching/rings/UnreportedRings.h"

#include <sstream>
#include <string>

#include "core/player/GamePlayerPrefs.h"
#include "platform/data/Preferences.h"

namespace wyldra {
namespace {

/// "itemUserId thrown left inDoubt playerId", empty when nothing waits.
constexpr char kKey[] = "ringsThrownUnreported";

}  // namespace

UnreportedRings UnreportedRings::Load() {
  UnreportedRings rings;
  std::istringstream stored(Preferences::GetString(kKey));
  int doubt = 0;
  int playerId = 0;
  // A record counts only if all five fields can be read and the player matches; otherwise the
  // caller gets an empty one.
  if (!(stored >> rings.itemUserId >> rings.thrown >> rings.left >> doubt >> playerId) || rings.thrown < 0 ||
      playerId != GamePlayerPrefs::getInstant().PlayerId()) {
    return {};
  }
  rings.inDoubt = doubt != 0;
  return rings;
}

void UnreportedRings::Save() const {
  const std::string text = thrown > 0 ? std::to_string(itemUserId) + ' ' + std::to_string(thrown) + ' ' +
                                            std::to_string(left) + ' ' + (inDoubt ? '1' : '0') + ' ' +
                                            std::to_string(GamePlayerPrefs::getInstant().PlayerId())
                                      : std::string();
  // Skips the write to storage when nothing has changed.
  if (text == Preferences::GetString(kKey)) return;
  Preferences::SetString(kKey, text);
  Preferences::Save();
}

void UnreportedRings::Settle(int taken) {
  // With 3 thrown and 2 taken, 1 stays on record.
  thrown = std::max(thrown - taken, 0);
  inDoubt = false;
  Save();
}

}  // namespace wyldra
