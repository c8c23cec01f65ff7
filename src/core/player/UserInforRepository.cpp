/*
 * Shows the player record from two sources: first the copy kept on the phone, so the screen has
 * something to show, then the server's. An accepted reply replaces the shared `userInfor`, is
 * drawn and goes back to the cache; a refused or lost one leaves the record as it was and can
 * queue a quiet reload behind the message. The display methods make no requests: they read
 * `userInfor`, and the totals add the counts held in GamePlayerPrefs.
 */
#include "core/player/UserInforRepository.h"

#include "core/SceneNames.h"
#include "core/helpers/Labels.h"
#include "core/player/GamePlayerPrefs.h"
#include "core/popups/ClaimStatusPopup.h"
#include "core/replies/AccountReplies.h"
#include "platform/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/text/Culture.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"

namespace wyldra {

namespace {

void Fill(const Ref<InputField>& input, std::string text) {
  if (input) input->text = std::move(text);
}

// 1200 reported steps and 35 still counted on the phone read "1235".
std::string Sum(std::int64_t reported, std::int64_t unreported) {
  return std::to_string(reported + unreported);
}

}  // namespace

// The cached record goes first, because loading it replaces `userInfor` and must not overwrite
// what the server sent.
void UserInforRepository::Start() {
  GetUserInformationInCache();
  GetUserInformation();
  ShowTotals();
}

void UserInforRepository::Update() { SetText(mainLevel, std::to_string(userInfor->level)); }

Routine UserInforRepository::GetUserInfor(bool untold) {
  webRequest = WebRequest();
  // Numbered before the wait, so replies rank by when they were asked for, not by when they
  // arrive.
  const int number = reloads.Next();
  const auto reply = co_await Get<UserInforReponse>(Query(urlUserInfor));
  // Read after the wait: the scene that is active when the reply comes decides what is shown.
  const bool inHub = Scenes::ActiveName() == kMainScene;
  const Ref<ClaimStatusPopup> popup = untold ? nullptr : claimStatusPopup;
  if (!reply.Check("GetUserInfor errors : ", popup)) {
    if (!untold) ReloadAfterMessage();
    co_return;
  }

  // A reply that names no player would wipe the cache, so it counts as a refusal.
  const bool accepted = !reply->IsError() && reply->data.id != 0;
  // Only an accepted reply takes its turn, so a refusal never makes an older good record count as
  // outdated. If reload 2 was accepted first, the reply to reload 1 ends here and leaves the
  // record and the cache alone.
  if (accepted && !reloads.Take(number)) {
    Log::Info("GetUserInfor: a newer record has come already");
    co_return;
  }
  if (accepted) {
    userInfor = std::make_shared<UserInforDto>(reply->data);
    // Every scene's wallet follows the record; the rest of the displays are the hub's.
    inHub ? ShowRecord() : GetGoldAndDiamond();
    GamePlayerPrefs::getInstant().SaveUserInfo(userInfor);
  }
  // A refused record still reloads the achievements; only a failed check or an outdated reply,
  // which return above, skips them.
  if (inHub && achievementRepository) {
    untold ? achievementRepository->GetAchievementQuietly() : achievementRepository->GetAchievement();
  }
  if (inHub && !accepted && !untold) {
    claimStatusPopup->OpenPopUp(reply->desc);
    ReloadAfterMessage();
  }
}

// The retry is an untold one, and an untold failure queues no further reload, so a lasting failure
// cannot bring the message back in a loop.
void UserInforRepository::ReloadAfterMessage() {
  if (!claimStatusPopup) return;
  // `this` serves only as the key that keeps one waiting reload per owner; the call itself goes
  // through `holder`, which is tested when the popup closes.
  claimStatusPopup->ReloadWhenClosed(this, [holder = Ref<UserInforRepository>(this)] {
    if (holder) holder->GetUserInformationQuietly();
  });
}

void UserInforRepository::GetUserInformationInCache() {
  userInfor = GamePlayerPrefs::getInstant().GetUserInfo();
  ShowRecord();
}

void UserInforRepository::ShowRecord() {
  GetGoldAndDiamond();
  GetUserProfile();
  GetUserExperience();
}

void UserInforRepository::GetGoldAndDiamond() {
  for (const Ref<Text>& label : gold) SetText(label, Culture::Grouped(userInfor->gold));
  for (const Ref<Text>& label : diamond) SetText(label, Culture::Grouped(userInfor->diamond));
}

void UserInforRepository::GetUserProfile() {
  SetText(refCode, "Code: " + userInfor->refCode);
  Fill(name, userInfor->fullName);
  SetText(userID, std::to_string(userInfor->id));
  SetText(level, std::to_string(userInfor->level));
  Fill(email, userInfor->email);
  Fill(age, std::to_string(userInfor->age));
  Fill(gender, userInfor->genderType);
  SetText(userName, userInfor->userName);

  ShowCreationDate();
  ShowTotals();
  SetText(crystalValue, std::to_string(userInfor->numCrystals));
}

void UserInforRepository::ShowCreationDate() {
  // A record that has not been loaded yet has no date: the first hub after a registration, whose reply's
  // record is not kept, starts from an empty one until the server's copy comes.
  if (userInfor->createdDate.empty()) return;
  const std::optional<DateTime> created = Culture::ParseDate(userInfor->createdDate);
  if (!created) return Log::Error("GetUserProfile : the creation date is not a date");
  SetText(cratedDate, Culture::Date(*created, "yyyy/MM/dd"));
}

// The phone's counts are added at display time only and are never written into the record.
void UserInforRepository::ShowTotals() {
  const GamePlayerPrefs& prefs = GamePlayerPrefs::getInstant();
  SetText(totalStep, Sum(userInfor->totalStep, prefs.GetStep()));
  SetText(totalPet, Sum(userInfor->totalPetCaught, prefs.GetPetCaught()));
}

// With 150 of 400 points the bar gets a maximum of 400 and a value of 150; the maximum is set
// first, so the value is placed in the new range.
void UserInforRepository::GetUserExperience() {
  SetText(currentExp,
          Culture::Real(userInfor->experience) + "/" + Culture::Real(userInfor->experienceLevelUp));
  if (!experienceBar) return;
  experienceBar->maxValue = static_cast<float>(userInfor->experienceLevelUp);
  experienceBar->value = static_cast<float>(userInfor->experience);
  experienceBar->interactable = false;
}

}  // namespace wyldra
