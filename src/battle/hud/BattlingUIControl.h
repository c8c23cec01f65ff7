#pragma once

#include <string>
#include <vector>

#include "platform/graphics/Sprite.h"
#include "platform/scene/Component.h"

namespace wyldra {

class BattleManager;
class BattleSceneManager;
class CreateBattleRepository;
class Image;
class Text;
struct PetUsers;

/// The object that carries the display and the pet buttons' panel.
inline constexpr char kBattling[] = "Battling";

/// What is on screen during a match: both fighters, both teams, the counters and the clock.
class BattlingUIControl : public Component {
 public:
  Ref<Text> userPetName, speedValueUser, powerValueUser, userPetLevelText;
  Ref<Text> competitorPetName, speedValueCompetitor, powerValueCompetitor, aiPetLevelText;
  Ref<Image> userPetElement, aiPetElement;
  /// Named after the elements.
  std::vector<SpriteRef> element;
  /// The parents of the team icons.
  Ref<GameObject> userPetContent, competitorPetContent;
  Template petIconPrefab;
  /// The counters of shields and power shots, and the two groups that hold them.
  Ref<Text> shieldAmount, powerAmount, aiShieldCount, aiPowerCount;
  Ref<GameObject> groupSkillUser, groupSkillAI;
  Ref<Text> timeBattleText;

  Ref<CreateBattleRepository> createBattleRepository;
  Ref<BattleManager> battleManager;
  Ref<BattleSceneManager> battleSceneManager;

  void SetInforUserPetStart(const std::string& name, const std::string& speed, const std::string& power);
  void SetInforAIPetStart(const std::string& name, const std::string& speed, const std::string& power);
  void SetPestUsersInfo(int userPetLevel, const std::string& elementUserPet);
  void SetPetAIInfor(int aiPetLevel, const std::string& elementAIPet);
  /// All that is shown of a side's fighter.
  void ShowUserPet(const PetUsers& pet);
  void ShowAIPet(const PetUsers& pet);

  void ResetTextTime();
  void UpdateTextTime(float timeBattled);
  void InstantiateIconPet();
  /// Gives the match up. One that is already over is just left.
  void QuitBattle();

 private:
  void MakeIcons(const std::vector<PetUsers>& team, GameObject& content, bool isCovered);
};

}  // namespace wyldra
