/*
 * Holds the share texts of each scene and the entry points of a share. DoShared begins one, and
 * ProcessShared takes the share sheet's result, which comes back after the routine has opened the
 * sheet. A reward goes through bonusAdsRepository; a share that came too early goes to
 * claimStatusPopup and timeRemain instead.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/services/ShareSheet.h"

namespace wyldra {

class BonusAdsRepository;
class ClaimStatusPopup;
class Text;

/// Shares a screenshot, and claims a reward for it when the last one is long enough ago.
class ShareSocial : public Component {
 public:
  Ref<BonusAdsRepository> bonusAdsRepository;
  Ref<ClaimStatusPopup> claimStatusPopup;
  /// Written after a share that came too early.
  Ref<Text> timeRemain;

  std::vector<std::string> textShareMain = {
      "The Pets have risen in an ALL-NEW Season!Welcome to Wyldra!Let's claim Daily bonus and Catching "
      "Pets!Rise up today!",
      "Hey, Wyldra here! Join me and discover the world's #1 Pets Game. Download Wyldra now!",
      "Let's play Wyldra with me!", "The Pets are wating for you!",
      "Join with me to get many rewards today!"};
  std::vector<std::string> textShareCatch = {
      "The Pets are wating for you!", "That's great to catch a Pet! Try it now!",
      "That's great to catch a nice Pet! Try it now!", "This pet is very nice! Try it now!"};
  std::vector<std::string> textShareTraps = {
      "That's great to catch a Rare Pet! Try it now!", "That's great to catch a Epic Pet! Try it now!",
      "That's great to catch a Lengend Pet! Try it now!", "Let's play Wyldra with me!"};
  // A copy of the main texts, made at construction. Members are initialised in the order of
  // declaration, so textShareMain has to stay above this one; later changes to either list do not
  // reach the other.
  std::vector<std::string> textShareFeeding = textShareMain;
  std::vector<std::string> textShareBattle = {"Do you wanna fight with me in Speed Battle? Download now!",
                                              "Do you wanna fight with me in Power Battle? Download now!"};

  void DoShared();
  void ProcessShared(ShareResult result, const std::string& shareTarget);

 private:
  void ChooseText();
  Routine CaptureAndShare();
  void ClaimReward(const std::string& shareTarget);

  // Set by ChooseText and read when the sheet opens; it keeps its value between shares.
  std::string textShareRandom;
};

}  // namespace wyldra
