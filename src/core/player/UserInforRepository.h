#pragma once

#include <memory>
#include <vector>

#include "core/Features.h"
#include "core/records/UserInforDto.h"
#include "core/requests/NewestReply.h"
#include "core/requests/RepositoryBase.h"

namespace wyldra {

class InputField;
class Slider;
class Text;

/// Holds the player record and shows it: the cached one when it starts, then the server's.
class UserInforRepository : public RepositoryBase {
 public:
  static constexpr char urlUserInfor[] = "/UserInfor/UserInfor";
  static inline Ref<UserInforRepository> Instance;

  /// Never null. The same record as GamePlayerPrefs::GetUserInfo gives.
  std::shared_ptr<UserInforDto> userInfor = std::make_shared<UserInforDto>();
  Ref<ClaimStatusPopup> claimStatusPopup;
  /// In the hub, reloaded after each reply.
  Ref<AchievementList> achievementRepository;

  // A scene wires the displays that it has.
  std::vector<Ref<Text>> gold, diamond;
  Ref<Text> userID, level, mainLevel, userName, cratedDate, refCode;
  Ref<Text> currentExp, totalStep, totalPet, crystalValue;
  Ref<InputField> name, email, age, gender;
  Ref<Slider> experienceBar;

  /// Reloads the record from the server. The wallet follows in every scene, the other displays in the hub.
  /// A reload whose failure is `untold` tells the player nothing: they have been told of another already.
  Routine GetUserInfor(bool untold = false);
  void GetUserInformation() { StartRoutine(GetUserInfor()); }
  void GetUserInformationQuietly() { StartRoutine(GetUserInfor(true)); }
  void GetUserInformationInCache();

  void GetGoldAndDiamond();
  void GetUserProfile();
  void GetUserExperience();

  void Awake() override { Instance = this; }
  void Start() override;
  void Update() override;

 private:
  void ShowRecord();
  /// A date that cannot be read is logged, and the rest of the profile is filled all the same.
  void ShowCreationDate();
  void ShowTotals();
  /// The record is asked for again, quietly, once the player has closed the message that told of a failed load.
  void ReloadAfterMessage();

  NewestReply reloads;
};

}  // namespace wyldra
