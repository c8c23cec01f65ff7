/*
 * Shares a screenshot with a text that suits the active scene, and rewards the share if enough
 * time has passed. DoShared picks the text first, then starts a routine that captures the screen,
 * writes the file and opens the share sheet. The sheet's answer arrives later in ProcessShared,
 * which either claims the reward or shows the time left. The saved time of the last rewarded share
 * links one round to the next.
 */
#include "rewards/ShareSocial.h"

#include "core/SceneNames.h"
#include "core/Texts.h"
#include "core/helpers/Labels.h"
#include "core/player/GamePlayerPrefs.h"
#include "core/popups/ClaimStatusPopup.h"
#include "platform/Log.h"
#include "platform/data/Settings.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/graphics/Screen.h"
#include "platform/math/Random.h"
#include "platform/scene/Scenes.h"
#include "platform/text/DateTime.h"
#include "shop/ads/BonusAdsRepository.h"

namespace wyldra {
namespace {

/// It holds a JPEG, whatever its name says; those who receive it may rely on both.
constexpr char kScreenshotFile[] = "Wyldra.png";

// Level 10 still waits one hour; level 11 waits two.
constexpr int kLastBeginnerLevel = 10;
constexpr std::chrono::seconds kBeginnerWait = std::chrono::hours(1);
constexpr std::chrono::seconds kWait = std::chrono::hours(2);

/// In the order of ShareResult.
constexpr const char* kResultNames[] = {"Unknown", "Shared", "NotShared"};

/// A word in the application's identifier, and the server's name for a share to it.
constexpr std::pair<const char*, const char*> kRewardedTargets[] = {{"facebook", "ShareOnFacebook"},
                                                                    {"instagram", "ShareOnInstagram"},
                                                                    {"twitter", "ShareOnTwitter"},
                                                                    {"discord", "ShareOnDiscord"}};

}  // namespace

void ShareSocial::DoShared() {
  ChooseText();
  StartRoutine(CaptureAndShare());
}

void ShareSocial::ChooseText() {
  const std::pair<const char*, const std::vector<std::string>&> textsOfScene[] = {
      {kMainScene, textShareMain},    {kCatchScene, textShareCatch},   {kTrapScene, textShareTraps},
      {kPlayScene, textShareFeeding}, {kBattleScene, textShareBattle},
  };
  for (const auto& [scene, texts] : textsOfScene) {
    // In a scene that is not listed, or whose list is empty, the text of the previous share stays
    // in use.
    if (Scenes::ActiveName() == scene && !texts.empty()) textShareRandom = texts[Random::Index(texts.size())];
  }
}

Routine ShareSocial::CaptureAndShare() {
  // The capture has to wait until the frame is drawn, or the picture could be incomplete.
  co_await EndOfFrame();
  const std::filesystem::path file = Device::CachePath(kScreenshotFile);
  // Going on would share whatever an earlier share left there.
  if (!WriteFile(file, Screen::Capture().EncodeJpeg())) co_return Log::Error("Cannot write " + file.string());

  const std::string link = Settings::Current().webSite + "\n Enter this code " +
                           GamePlayerPrefs::getInstant().GetUserInfo()->refCode + " to receive more gifts";
  ShareSheet::Current().Open({.file = file, .subject = "Wyldra", .text = textShareRandom, .link = link},
                             [self = Ref(this)](ShareResult result, const std::string& target) {
                               // The sheet may answer after this component is gone, so the
                               // reference is checked before use.
                               if (self) self->ProcessShared(result, target);
                             });
}

void ShareSocial::ProcessShared(ShareResult result, const std::string& shareTarget) {
  Log::Info(std::string("Share result: ") + kResultNames[static_cast<int>(result)] +
            ", selected app: " + shareTarget);
  if (result != ShareResult::Shared) return;

  GamePlayerPrefs& prefs = GamePlayerPrefs::getInstant();
  const auto timeNeedToShare = prefs.GetUserInfo()->level <= kLastBeginnerLevel ? kBeginnerWait : kWait;
  // With a two-hour wait and a last share 30 minutes ago, 7200 - 1800 leaves 5400 seconds. Zero or
  // less means that the reward is due.
  const double secondsLeft =
      static_cast<double>(timeNeedToShare.count()) - SecondsBetween(prefs.GetTimeShared(), Clock::UtcNow());
  if (secondsLeft <= 0) return ClaimReward(shareTarget);

  claimStatusPopup->OpenPopUp(kNoGiftForShare);
  SetText(timeRemain, CountdownText(secondsLeft));
}

void ShareSocial::ClaimReward(const std::string& shareTarget) {
  for (const auto& [word, actionType] : kRewardedTargets) {
    // The word may stand anywhere in the identifier, in lower case: "com.facebook.katana" gives
    // ShareOnFacebook. An application that matches no word earns nothing and leaves the saved time
    // alone, so the player can share again at once.
    if (shareTarget.find(word) == std::string::npos) continue;
    bonusAdsRepository->BonusAds(actionType);
    // Starts the next wait. Shares that were refused as too early do not reach this line and so do
    // not prolong it.
    GamePlayerPrefs::getInstant().SaveTimeShared(Clock::UtcNow());
    return;
  }
}

}  // namespace wyldra
