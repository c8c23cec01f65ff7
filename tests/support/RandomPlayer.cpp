/*
 * Plays without a plan: each act draws one habit by weight, carries it out through the test player
 * and then lets a short time pass. All chances come from one seeded generator, so adding, dropping
 * or reordering a draw changes what follows for the same seed. Acts may leave the phone offline or
 * without tracking; the search for the hub first mends that and then taps its way out.
 */
#include "support/RandomPlayer.h"

#include <numeric>

#include "platform/graphics/Screen.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Ui.h"
#include "startup/report/CheckUpdateVersion.h"
#include "startup/report/maintenancePopUp.h"
#include "startup/signin/AcceptToggle.h"

namespace wyldra::test {
namespace {

using Controls = std::vector<UiInspector::ControlInfo>;

// Each strains a field in its own way, among them nothing at all, a negative number, URL and
// markup characters, multi-byte letters, bytes that are not valid UTF-8, and great length.
const std::vector<std::string> kThingsToType{"",
                                             "Pip",
                                             "42",
                                             "-7",
                                             "DREAMTEAM",
                                             "TOYBOX",
                                             "a&b=c%20 <b>\"'",
                                             "몽실이",
                                             "\xff\xfe",
                                             std::string(300, 'W')};

/// How the names of the controls that lead out of a scene begin, and of those that only close something.
const std::vector<std::string> kWaysOut{"GoToLoadingScene", "UseRing", "BackToMain", "PlayNowButton",
                                        "QuitBattle"};
const std::vector<std::string> kWaysBack{"Close", "close", "Cancell", "OpenPopupConfirmOutGame"};

const std::vector<std::string> kGames{"GotoPetCaptureScene", "GoToPlayWithPetsScene", "GoToPlacingTrapScene",
                                      "GoToBattleScene"};

Controls Beginning(Controls controls, const std::vector<std::string>& beginnings) {
  std::erase_if(controls, [&](const auto& control) {
    return std::ranges::none_of(beginnings,
                                [&](const std::string& text) { return control.name.starts_with(text); });
  });
  return controls;
}

}  // namespace

void RandomPlayer::Act() {
  struct Habit {
    int weight;
    void (RandomPlayer::*act)();
  };
  static constexpr Habit kHabits[] = {
      {400, &RandomPlayer::TapAControl},
      {130, &RandomPlayer::TouchAnywhere},
      {200, &RandomPlayer::Throw},
      {110, &RandomPlayer::SwipeAnywhere},
      {60, &RandomPlayer::Walk},
      {50, &RandomPlayer::Linger},
      {15, &RandomPlayer::Turn},
      {4, &RandomPlayer::Pause},
      {12, &RandomPlayer::ChangeReception},
      {12, &RandomPlayer::ChangeTracking},
      {5, &RandomPlayer::SkipHours},
      {2, &RandomPlayer::Restart},
  };
  const auto addWeight = [](int sum, const Habit& habit) { return sum + habit.weight; };
  // The weights add up to 1000, so each counts thousandths. The upper bound is exclusive, which
  // keeps the loop below from running off the table.
  int draw = random.Int(0, std::accumulate(std::begin(kHabits), std::end(kHabits), 0, addWeight));
  // A draw of 600 becomes 200 after the first habit and 70 after the second, and the third,
  // weighing 200, takes it below zero: a throw.
  const Habit* habit = kHabits;
  while ((draw -= habit->weight) >= 0) ++habit;
  (this->*habit->act)();
  player.Wait(random.Real(0, 0.8f));
}

void RandomPlayer::FindTheHub() {
  constexpr int kMostTaps = 200;
  player.SetOffline(false);
  player.SetTracking(TrackingLoss::None);
  for (int taps = 0; taps < kMostTaps; ++taps) {
    player.Wait(1);
    if (player.CanTap("GotoPetCaptureScene")) return;
    // A restart uses up one of the tries too, so a notice that stays up ends in the error below
    // instead of an endless loop.
    if (IsShutOut()) {
      player.Restart();
      continue;
    }
    // A random tap may have left the terms refused, and then no way out of the sign-in screen works.
    for (const Ref<AcceptToggle>& accept : FindAllByType<AcceptToggle>()) {
      if (!accept->toggleAccept->isOn && player.CanTap("toggleAccept")) player.Tap("toggleAccept");
    }
    const Controls all = player.Buttons();
    // The first list with anything in it is used: a way out, else something to close, else any
    // button. With no buttons at all the round only waits.
    for (const Controls& choice : {Beginning(all, kWaysOut), Beginning(all, kWaysBack), all}) {
      if (choice.empty()) continue;
      TapOneOf(choice);
      break;
    }
  }
  throw PlayerError("found no way to the hub from " + player.Describe());
}

bool RandomPlayer::IsShutOut() const {
  // A popup can be active and yet invisible at scale zero, which does not count as open.
  const auto isOpen = [](const Ref<GameObject>& popup) {
    return popup && popup->IsActiveInHierarchy() && popup->localScale.x > 0;
  };
  return std::ranges::any_of(FindAllByType<CheckUpdateVersion>(),
                             [&](const auto& notice) { return isOpen(notice->popupUpdate); }) ||
         std::ranges::any_of(FindAllByType<maintenancePopUp>(),
                             [&](const auto& notice) { return isOpen(notice->maintainBackground); });
}

Vec2 RandomPlayer::AnyPoint() { return {random.Real(0, Screen::kWidth), random.Real(0, Screen::kHeight)}; }

// The games are favoured and their way out mostly passed over, or most of the time would go by in the hub.
void RandomPlayer::TapAControl() {
  const Controls controls = player.Buttons();
  if (controls.empty()) return;
  const Controls games = Beginning(controls, kGames);
  // When games are on offer, one time in three the choice is among them alone; otherwise it is
  // among all controls, games included.
  const Controls choice{Pick(!games.empty() && random.Int(0, 3) == 0 ? games : controls)};
  // Outside the sign-in scene, only one in ten of the chosen ways out is really tapped.
  if (player.Scene() != "SignInScene" && !Beginning(choice, kWaysOut).empty() && random.Int(0, 10) != 0)
    return;
  TapOneOf(choice);
  if (Ui::FocusedField()) player.Type(Pick(kThingsToType));
}

// The list must not be empty. Several controls can share the name, so one of them is drawn as
// well; if it offers no point to touch, nothing happens.
void RandomPlayer::TapOneOf(const Controls& controls) {
  const std::string name = Pick(controls).name;
  const auto namesakes = std::ranges::count(player.Buttons(), name, &UiInspector::ControlInfo::name);
  if (const auto point = UiInspector::AimAt(name, random.Int(0, static_cast<int>(namesakes))).point) {
    player.Touch(*point);
  }
}

void RandomPlayer::TouchAnywhere() { player.Touch(AnyPoint()); }

void RandomPlayer::Throw() {
  const Vec2 from{random.Real(400, 680), random.Real(350, 600)};
  const Vec2 reach{random.Real(-80, 80), random.Real(300, 700)};
  player.Swipe(from, from + reach, random.Real(0.1f, 0.5f));
}

void RandomPlayer::SwipeAnywhere() {
  const Vec2 from = AnyPoint(), to = AnyPoint();
  player.Swipe(from, to, random.Real(0, 1));
}

void RandomPlayer::Walk() { player.Walk(random.Int(1, 8)); }
void RandomPlayer::Linger() { player.Wait(random.Real(2, 12)); }

void RandomPlayer::Turn() {
  // Drawn in a statement of its own: the order in which function arguments are evaluated is
  // unspecified, so two draws in one call could swap yaw and pitch between builds.
  const float yaw = random.Real(-60, 60);
  player.Turn(yaw, random.Real(-20, 20));
}

void RandomPlayer::Pause() {
  player.Pause();
  player.Wait(1);
  player.Resume();
}

void RandomPlayer::ChangeReception() { player.SetOffline(random.Int(0, 6) == 0); }

void RandomPlayer::ChangeTracking() {
  const bool isLost = random.Int(0, 5) == 0;
  const int lastReason = static_cast<int>(TrackingLoss::CameraUnavailable);
  // The upper bound is exclusive, so one is added to let the last reason come up.
  player.SetTracking(isLost ? static_cast<TrackingLoss>(random.Int(1, lastReason + 1)) : TrackingLoss::None);
}

void RandomPlayer::SkipHours() { player.Skip(random.Real(0, 8) * 3600); }
void RandomPlayer::Restart() { player.Restart(); }

}  // namespace wyldra::test
