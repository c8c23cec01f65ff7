#include "art/effects/Effects.h"
#include "catching/pets/PetAIWanderer.h"
#include "platform/graphics/Camera.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Time.h"
#include "platform/scene/Tween.h"
#include "scenes/catching/CatchScene.h"
#include "scenes/common/Templates.h"

namespace wyldra::scenes {
namespace {

/// Units per second.
constexpr float kWalkSpeed = 0.45f, kRunSpeed = 1.1f;
constexpr float kTurnDegreesPerSecond = 220;
/// About the player, in the camera picture.
constexpr float kRange = 8;
/// Every species is the same target, a little larger than the largest.
constexpr float kTargetRadius = 0.7f, kTargetHeight = 2.4f;

constexpr float kAppearScale = 0.1f;
constexpr float kAppearSeconds = 0.6f;
constexpr float kGreetingSeconds = 2.5f;
/// Enough to show the tail.
constexpr float kTurnedAwayDegrees = 20;
constexpr float kFacingRate = 6;

/// The pet springs up in a puff and takes a look before it sets off. It snores when it naps, and faces the
/// player whenever it is not going anywhere.
class WildPetActing : public Component {
 public:
  Ref<PetAIWanderer> wanderer;
  Ref<NavMeshAgent> agent;
  Ref<GameObject> snores;

  void Start() override {
    Object().SetRotation(TowardsPlayer());
    Instantiate(art::EffectTemplate(art::Effect::PetAppears), Object().Position());
    Tween::Scale(Object(), 1, kAppearSeconds, Ease::OutExpo);
    wanderer->AddTexuterToPets();
    Invoke(&WildPetActing::SetOff, kGreetingSeconds);
  }

  void Update() override {
    snores->SetActive(wanderer->isSleep);
    if (agent->IsEnabled() && !wanderer->isSleep) return;
    Object().SetRotation(Slerp(Object().Rotation(), TowardsPlayer(), kFacingRate * Time::DeltaTime()));
  }

 private:
  void SetOff() { wanderer->SetEnabled(true); }

  Quat TowardsPlayer() const {
    const Vec3 toPlayer = Camera::Main()->Object().Position() - Object().Position();
    return LookRotation(WithY(toPlayer, 0)) * Euler(0, -kTurnedAwayDegrees, 0);
  }
};

void EquipWildPet(GameObject& pet, const art::DressedPet& look, art::PetSize) {
  pet.localScale = Vec3(kAppearScale);
  CapsuleCollider& target = pet.Add<CapsuleCollider>();
  target.radius = kTargetRadius;
  target.height = kTargetHeight;
  target.center.y = (kTargetHeight - kTargetRadius) / 2;
  target.isTrigger = true;

  NavMeshAgent& agent = pet.Add<NavMeshAgent>();
  agent.angularSpeed = kTurnDegreesPerSecond;

  PetAIWanderer& wanderer = pet.Add<PetAIWanderer>();
  wanderer.SetEnabled(false);
  wanderer.range = kRange;
  wanderer.speedWalk = kWalkSpeed;
  wanderer.speedRun = kRunSpeed;
  wanderer.anim = look.animation;
  wanderer.bodyMesh = look.body;
  wanderer.bodyTexture = art::PetElementTextures();
  wanderer.materials = art::PetElementMaterials();

  WildPetActing& acting = pet.Add<WildPetActing>();
  acting.wanderer = wanderer;
  acting.agent = agent;
  acting.snores = pet.AddChild("Snores");
  acting.snores->SetActive(false);
  art::AddEffect(acting.snores, art::Effect::Sleep);
}

}  // namespace

std::vector<Template> WildPetTemplates() { return PetTemplates(EquipWildPet); }

}  // namespace wyldra::scenes
