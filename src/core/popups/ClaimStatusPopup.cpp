#include "core/popups/ClaimStatusPopup.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/helpers/Labels.h"
#include "core/helpers/Motion.h"
#include "platform/input/Input.h"

namespace wyldra {

namespace {

constexpr std::pair<std::string_view, const char*> kTableOfMessage[] = {
    {kNoInternet, kGeneralText},        {kNotEnoughDiamond, kTrapSceneTable},
    {kReceivedGold, kBattleSceneTable}, {kReceivedRings, kBattleSceneTable},
    {kNetworkError, kGuiMain},          {kNoGiftForShare, kGuiMain},
    {kServerError, kGuiMain},
};

}  // namespace

// Not in Start, which would hide a message from a component that started earlier in the same frame.
void ClaimStatusPopup::Awake() { Motion::Hide(popUp); }

void ClaimStatusPopup::OpenPopUp(const std::string& status) {
  // A refusal whose reason is missing still says that something went wrong, rather than nothing at all.
  const bool isBlank = std::ranges::all_of(status, [](unsigned char c) { return std::isspace(c) != 0; });
  if (isBlank) return OpenPopUp(kServerError);
  for (const auto& [message, table] : kTableOfMessage) {
    if (status == message) return OpenLocalized(status, table);
  }
  Motion::Open(popUp);
  ShowPlain(statusClaim, localize, status);
}

void ClaimStatusPopup::OpenLocalized(const std::string& status, const char* table) {
  Motion::Open(popUp);
  ShowLocalized(statusClaim, localize, status, table);
}

void ClaimStatusPopup::ClosePopUp() {
  Motion::Close(popUp, Motion::kQuickCloseSeconds);
  if (activeTrapController) activeTrapController->AllowTaps();
  std::vector<Reload> due = std::exchange(reloads, {});
  if (due.empty()) return;
  // Offline, a reload's token check would bring the no-internet message straight back: it waits for the line.
  if (!Input::IsInternetReachable()) {
    const bool isWaiting = !reloadsWhenOnline.empty();
    for (Reload& reload : due) Add(reloadsWhenOnline, std::move(reload));
    if (!isWaiting) StartRoutine(ReloadWhenOnline());
    return;
  }
  for (const Reload& reload : due) reload.run();
}

Routine ClaimStatusPopup::ReloadWhenOnline() {
  co_await WaitUntil([] { return Input::IsInternetReachable(); });
  for (const Reload& reload : std::exchange(reloadsWhenOnline, {})) reload.run();
}

void ClaimStatusPopup::ReloadWhenClosed(const void* owner, std::function<void()> reload) {
  if (std::ranges::find(reloadsWhenOnline, owner, &Reload::owner) != reloadsWhenOnline.end()) return;
  Add(reloads, {owner, std::move(reload)});
}

void ClaimStatusPopup::Add(std::vector<Reload>& list, Reload reload) {
  // One reload brings the newest figures, however often the load failed before it.
  if (std::ranges::find(list, reload.owner, &Reload::owner) == list.end()) list.push_back(std::move(reload));
}

}  // namespace wyldra
