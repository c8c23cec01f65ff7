/*
 * Lets the player field a pet from its button. Show fills the button from a record; a tap then
 * builds the fighter in the left lane, makes it known to both sides and the display, and covers
 * the button, which bars that pet from being fielded again. The first pet sent starts the match.
 */
#include "battle/hud/PetButtonBattle.h"

#include "battle/field/AIPetSpeedBattleController.h"
#include "battle/field/HealthBar.h"
#include "battle/hud/BattlingUIControl.h"
#include "battle/hud/SwapPetControl.h"
#include "battle/match/AIBattleController.h"
#include "battle/match/BattleController.h"
#include "battle/match/BattleManager.h"
#include "battle/panels/TutorialBattle.h"
#include "battle/requests/CreateBattleRepository.h"
#include "core/SceneNames.h"
#include "core/helpers/Lookup.h"
#include "core/helpers/SpriteManager.h"
#include "platform/text/Culture.h"
#include "platform/ui/Text.h"

namespace wyldra {

void PetButtonBattle::Awake() {
  instance = this;
  imgBlock->SetActive(false);
}

void PetButtonBattle::Show(const PetUsers& pet) {
  petUsers = pet;
  petName->text = pet.name;
  level->text = std::to_string(pet.level);
  speedValue->text = Culture::Real(pet.speed);
  powerValue->text = Culture::Real(pet.power);
  SetElementIcon();
  SpriteManager::ShowPet(petIcon, pet.classPets, pet.rarity, pet.element);
}

void PetButtonBattle::SetElementIcon() { ShowSprite(petElement, spriteElement, petUsers.element); }

void PetButtonBattle::SpawnPetToFight() {
  BattleController& side = *FindOn<BattleController>(kGameManager);
  const Template& model = FindTemplate(petModel, PetModelName(petUsers.classPets, petUsers.rarity));
  // Nothing has been changed yet at this point, so a refused tap has no effect. An active cover
  // means that this pet has been used.
  if (!side.isUserSpawnPet || !model || imgBlock->IsActive() || BattleManager::Instance->IsOver()) return;

  petClone = Instantiate(model, {field::kLeftLane, 0, field::kPlayerLine}, Object().Rotation());
  petClone->Get<AIPetSpeedBattleController>()->SetEnabled(false);
  // The computer's variant derives from this class too; the player's comes first on the pet and is
  // the one wanted here.
  PetSpeedBattleController& fighter = *petClone->Get<PetSpeedBattleController>();
  // Has to come before the fighter's Start, which picks its shots by the element set here.
  fighter.SetPestUsersInfo(petUsers);
  InstantiateHealthBar(HealthBar::HeightFor(petClone->name, true));
  side.SendFighter(fighter);
  FindOn<AIBattleController>(kGameManager)->userPettBallte = fighter;

  FindByType<TutorialBattle>()->CloseTutSpawnPet();
  imgBlock->SetActive(true);
  side.battlingUIControl->ShowUserPet(petUsers);
  FindOn<SwapPetControl>(kBattling)->CloseGroupPet();
  // True for the player's first pet only, so later ones do not start the match again.
  if (side.userPetUsed() == 1) BattleManager::Instance->StartBattle();
}

void PetButtonBattle::InstantiateHealthBar(float offsetY) {
  petClone->Get<PetSpeedBattleController>()->RaiseHealthBar(healthBar, offsetY);
}

void PetButtonBattle::SpawnPetCompetitor() {
  // The opposing team's first pet; `at` throws if that team is empty.
  const PetUsers& pet = FindOn<CreateBattleRepository>(kGameManager)->reponse.data.petCompetitorList.at(0);
  const Template& model = FindTemplate(petModel, PetModelName(pet.classPets, pet.rarity));
  if (model) AIBattleController::PlacePet(model);
}

}  // namespace wyldra
