#pragma once

#include <string>
#include <vector>

#include "battle/field/Field.h"
#include "core/records/PetUsers.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace wyldra {

class AudioSource;
class HealthBar;
class PetAnimation;
class SoundBattle;
class TutorialBattle;

enum class FighterState { Waiting, MoveToLeft, MoveToRight, Attack, AttackPow2, Die };

/// A pet on the battlefield, as the player's side has it. A battle pet carries this and then the computer's
/// variant; whoever fields it disables the other one. A request that does not suit the state is ignored.
class PetSpeedBattleController : public Component {
 public:
  static constexpr float kFullHealth = 100;
  /// The speed figure at which a shot flies fastest.
  static constexpr float MAX_SPEED = 960;

  /// Named after the elements, and "Power" + element.
  std::vector<Template> skillPrefabs, powerSkillPrefabs;
  Ref<AudioSource> userHit;
  /// Faced after a move, if there is one.
  Ref<GameObject> competitor;
  /// With the pet that it has been given.
  Event<const PetUsers&> onPetSet;
  Event<float> onHealthChanged;
  Event<> onFall;

  PetUsers petUsers;
  float health = kFullHealth;
  /// It has stood on the field long enough to take a tap.
  bool isReaddy = false;

  /// Whether the second element counters the first.
  static bool IsElementOpposition(std::string_view petUsersElement, std::string_view elementCompetitor);
  bool IsElementOpposition(std::string_view elementCompetitor) const;
  static float CalculatorDam(float power);
  /// A shot's launch factor.
  static float CalculatorSpeedMoveSkill(float speed);

  /// Also makes it the scene's shown pet.
  void SetPestUsersInfo(const PetUsers& pet);
  /// Takes the templates of its element.
  void ChooseShots(std::span<const Template> shots, std::span<const Template> powerShots);
  /// Returns the new bar.
  GameObject& RaiseHealthBar(const Template& bar, float height);

  void DoMoveToLeft() { Move(FighterState::MoveToLeft); }
  void DoMoveToRight() { Move(FighterState::MoveToRight); }
  void DoAttackLeft() { Attack(FighterState::Attack, GetPointTargetLeft()); }
  void DoAttackRight() { Attack(FighterState::Attack, GetPointTargetRigth()); }
  void DoAttackPow2Left() { Attack(FighterState::AttackPow2, GetPointTargetLeft()); }
  void DoAttackPow2Right() { Attack(FighterState::AttackPow2, GetPointTargetRigth()); }
  void Hit(float dam, std::string_view elementCompetitor);
  void PetReady() { isReaddy = true; }

  float GetHealth() const { return health; }
  float Health() const { return health; }
  const PetUsers& GetPestUsersInfo() const { return petUsers; }
  FighterState State() const { return state; }
  float TimeProcessed() const { return timeProcessed; }
  void ChangeState(FighterState next);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

 protected:
  bool isUserPet = true;
  /// Sideways, in units per second.
  float speedMove = 10;
  /// The z of its own end of the field, and of the other.
  float ownLine = field::kPlayerLine;
  float competitorLine = field::kComputerLine;
  Ref<SoundBattle> soundBattle;
  Ref<AudioSource> audioAttack, audioHit;

 private:
  Vec3 GetPointTargetLeft() const { return PointTarget(field::kLeftLane); }
  Vec3 GetPointTargetRigth() const { return PointTarget(field::kRightLane); }
  Vec3 PointTarget(float lane) const;
  void Move(FighterState move);
  void Attack(FighterState attack, Vec3 target);

  void StepTowards(float lane);
  void StepAttack(void (PetSpeedBattleController::*launch)(), float seconds);
  void GenarateSkill();
  void GenarateSkilPow2();
  void Launch(const Template& recipe, Quat rotation, float dam, float speed, AudioSource& sound);
  void Fall();

  FighterState state = FighterState::Waiting;
  /// Seconds since the state began.
  float timeProcessed = 0;
  Vec3 pointTarget{0};
  /// This attack has launched its shot.
  bool isGenarateSkill = false;
  Template vfxSkill, powPrefabs;
  Ref<PetAnimation> petAnimation;
  Ref<HealthBar> healthBar;
  /// Only the player's fighter has it.
  Ref<TutorialBattle> tutorialBattle;
};

}  // namespace wyldra
