/*
 * Works out the incense's remaining time from its stored start and duration, refreshes the
 * countdown, and updates the icon and flag once when the time runs out.
 */
#include "catching/encounter/CheckingInsence.h"

#include "core/helpers/Labels.h"
#include "core/player/GamePlayerPrefs.h"
#include "platform/text/DateTime.h"
#include "platform/ui/Text.h"

namespace wyldra {
namespace {

constexpr float kRefreshSeconds = 1;

// Negative once the incense is over: 1800 seconds, begun 1750 seconds ago, leave 50.
double SecondsLeft() {
  const GamePlayerPrefs& prefs = GamePlayerPrefs::getInstant();
  return prefs.GetIncenseDuration() - SecondsBetween(prefs.GetTimeUseIncense(), Clock::UtcNow());
}

}  // namespace

void CheckingInsence::Awake() { InvokeRepeating(&CheckingInsence::ShowTimeRemain, 0, kRefreshSeconds); }

void CheckingInsence::CheckIncenseDuration() {
  isUsingIncense = SecondsLeft() >= 0;
  imgIncense->SetActive(isUsingIncense);
  oneCall = false;
}

void CheckingInsence::ShowTimeRemain() {
  if (const double seconds = SecondsLeft(); seconds >= 0) {
    durationText->text = CountdownText(seconds);
  } else if (!oneCall) {
    CheckIncenseDuration();
    // Set after the call, which clears it; otherwise the check would be repeated at every refresh.
    oneCall = true;
  }
}

}  // namespace wyldra
