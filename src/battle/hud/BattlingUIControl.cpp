/*
 * Writes the match display from the pets' records and the clock. Callers push each change: a
 * side's fighter when it is fielded, the time as it runs, and the team icons once the created
 * battle's reply is there, since both teams are read from it. Quitting depends on whether the
 * match is over, and clears the field either way.
 */
#include "battle/hud/BattlingUIControl.h"

#include "battle/field/Field.h"
#include "battle/hud/IconPetControl.h"
#include "battle/match/BattleManager.h"
#include "battle/panels/BattleSceneManager.h"
#include "battle/requests/CreateBattleRepository.h"
#include "core/helpers/Lookup.h"
#include "core/helpers/SpriteManager.h"
#include "platform/text/Culture.h"
#include "platform/ui/Text.h"

namespace wyldra {

void BattlingUIControl::SetInforUserPetStart(const std::string& name, const std::string& speed,
                                             const std::string& power) {
  userPetName->text = name;
  speedValueUser->text = speed;
  powerValueUser->text = power;
}

void BattlingUIControl::SetInforAIPetStart(const std::string& name, const std::string& speed,
                                           const std::string& power) {
  competitorPetName->text = name;
  speedValueCompetitor->text = speed;
  powerValueCompetitor->text = power;
}

void BattlingUIControl::SetPestUsersInfo(int userPetLevel, const std::string& elementUserPet) {
  userPetLevelText->text = std::to_string(userPetLevel);
  ShowSprite(userPetElement, element, elementUserPet);
}

void BattlingUIControl::SetPetAIInfor(int aiPetLevel, const std::string& elementAIPet) {
  aiPetLevelText->text = std::to_string(aiPetLevel);
  ShowSprite(aiPetElement, element, elementAIPet);
}

void BattlingUIControl::ShowUserPet(const PetUsers& pet) {
  SetInforUserPetStart(pet.name, Culture::Real(pet.speed), Culture::Real(pet.power));
  SetPestUsersInfo(pet.level, pet.element);
}

void BattlingUIControl::ShowAIPet(const PetUsers& pet) {
  SetInforAIPetStart(pet.name, Culture::Real(pet.speed), Culture::Real(pet.power));
  SetPetAIInfor(pet.level, pet.element);
}

void BattlingUIControl::ResetTextTime() { timeBattleText->text = "5:00"; }

void BattlingUIControl::UpdateTextTime(float timeBattled) {
  constexpr int kSecondsPerMinute = 60;
  // The fraction of a second is dropped first: 125.9 becomes 125, which is 2 minutes and 5
  // seconds.
  const auto [minutes, seconds] = std::div(static_cast<int>(timeBattled), kSecondsPerMinute);
  timeBattleText->text = std::to_string(minutes) + ":" + std::to_string(seconds);
}

void BattlingUIControl::InstantiateIconPet() {
  const CreateBattleReponseDto& battle = createBattleRepository->reponse.data;
  // The player's own team is shown openly, while the opposing icons start covered.
  MakeIcons(battle.petUserList, userPetContent, false);
  MakeIcons(battle.petCompetitorList, competitorPetContent, true);
}

void BattlingUIControl::MakeIcons(const std::vector<PetUsers>& team, GameObject& content, bool isCovered) {
  for (const PetUsers& pet : team) {
    Instantiate(petIconPrefab, content);
    // The new icon puts itself into Instance in its Awake, so it has to be picked up here before
    // the next one is made.
    IconPetControl& icon = *IconPetControl::Instance;
    // The icon needs its own pet to recognise, by signature, when the computer fields it and the
    // cover can go.
    icon.petUsers = pet;
    SpriteManager::ShowPet(icon.iconPet, pet.classPets, pet.rarity, pet.element);
    icon.imgBlock->SetActive(isCovered);
  }
}

void BattlingUIControl::QuitBattle() {
  battleManager->IsOver() ? battleSceneManager->CloseItemRewardPanel() : battleManager->Quit();
  // Done last and for both branches, so no fighter or shield stays behind after leaving.
  field::Clear();
}

}  // namespace wyldra
