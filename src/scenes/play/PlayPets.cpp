#include "scenes/play/PlayPets.h"

#include "art/Sounds.h"
#include "art/effects/Effects.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "play/pet/PetEatController.h"
#include "play/pet/PlayWithPetController.h"
#include "play/pet/habits/AttackToy.h"
#include "play/pet/habits/NewPetAnimation.h"
#include "play/pet/habits/PetLookAtCamera.h"
#include "play/pet/habits/PetMoveToFood.h"
#include "play/pet/habits/PetMoveToPlayer.h"
#include "scenes/common/Sound.h"
#include "scenes/common/Templates.h"
#include "scenes/play/Layout.h"
#include "scenes/play/PetWords.h"
#include "scenes/play/staging/PetReactions.h"

namespace wyldra::scenes {
namespace {

/// Units per second.
constexpr float kJumpSpeed = 0.55f, kWalkSpeed = 0.8f, kRunSpeed = 2.3f;
/// The pet heads for the ground below its food, not for the food's middle.
constexpr Vec3 kFoodOffset{0, -0.06f, 0};
/// What a throw bounces off. It must stay short of the half unit from which a pet eats.
constexpr float kBellyRadius = 0.5f;
constexpr int kEffectsBeforeSleep = 3;

/// Takes the belly away during a game, or it would be in the way of the pet's own kicks.
class BellyGuard : public Component {
 public:
  Ref<Collider> belly;

  void Update() override { belly->SetEnabled(!Object().Get<PetEatController>()->toy); }
};

/// Holds back a hop of a monster fight that would leave the screen, as a boar's do: it keeps its distance, so
/// nothing draws it back to the middle.
class HopsInView : public Component {
  static constexpr std::array kHops{PetState::kMoveBack, PetState::kMoveToLeft, PetState::kMoveToRight};

  static bool IsInView(Vec3 feet) {
    constexpr Rect kStage{{200, 480}, {880, 1300}};
    return kStage.Contains(Vec2(Camera::Main()->WorldToScreen(feet)));
  }

  void LateUpdate() override {
    const bool hops = std::ranges::count(kHops, Object().Get<PetEatController>()->State()) > 0;
    if (hops && IsInView(before) && !IsInView(Object().Position())) Object().SetPosition(before);
    before = Object().Position();
  }

  Vec3 before{0};
};

GameObject& HiddenEffect(GameObject& pet, art::Effect effect) {
  GameObject& holder = pet.AddChild("Effect");
  art::AddEffect(holder, effect);
  holder.SetActive(false);
  return holder;
}

void AddBehaviour(GameObject& pet) {
  PetEatController& controller = pet.Add<PetEatController>();
  controller.speedJump = kJumpSpeed;
  controller.speedWalk = kWalkSpeed;
  controller.speedRun = kRunSpeed;
  controller.radios = PlayLayout::kWanderRadius;
  controller.offset = kFoodOffset;
  controller.vfxBalloon = BalloonPops().front();
  controller.effectPrefabsPet.assign(kEffectsBeforeSleep + 1, HiddenEffect(pet, art::Effect::Sleep));

  // The controller is in charge from the start, so the single habits are off.
  pet.Add<PetLookAtCamera>().SetEnabled(false);
  pet.Add<PetMoveToPlayer>().SetEnabled(false);
  pet.Add<PetMoveToFood>().SetEnabled(false);
  pet.Add<AttackToy>().SetEnabled(false);
  NewPetAnimation& clips = pet.Add<NewPetAnimation>();
  clips.petBehaviourAudioSource = AddSound(pet);
  clips.petEatingSound = art::Sound(art::Sfx::Eat);

  PetReactions& reactions = pet.Add<PetReactions>();
  reactions.voice = clips.petBehaviourAudioSource;
  reactions.crumbs = HiddenEffect(pet, art::Effect::Crumbs);
  reactions.hearts = HiddenEffect(pet, art::Effect::Hearts);
}

void Equip(GameObject& pet, const art::DressedPet& look, art::PetSize size) {
  pet.localScale = Vec3(PlayLayout::kPetScale);
  PlayWithPetController& coat = pet.Add<PlayWithPetController>();
  coat.bodyMesh = look.body;
  coat.bodyTexture = art::PetElementTextures();
  coat.materials = art::PetElementMaterials();

  pet.Add<Rigidbody>().isKinematic = true;
  CapsuleCollider& touch = pet.Add<CapsuleCollider>();
  touch.isTrigger = true;
  touch.radius = size.radius;
  touch.height = size.height;
  touch.center = size.height / 2 * kUp;

  CapsuleCollider& belly = pet.Add<CapsuleCollider>();
  belly.radius = kBellyRadius;
  belly.height = size.height;
  belly.center = touch.center;
  belly.bounciness = 0.5f;
  belly.friction = 0;
  pet.Add<BellyGuard>().belly = belly;

  pet.Add<HopsInView>();
  AddBehaviour(pet);
  AddFloatingTexts(pet);
}

}  // namespace

std::vector<Template> PlayPets() { return PetTemplates(Equip); }

std::vector<Template> BalloonPops() {
  std::vector<Template> pops;
  for (const Template& burst : art::BalloonBursts()) {
    pops.push_back({burst.name, [burst](GameObject& object) {
                      burst.build(object);
                      AddSound(object, art::Sfx::BalloonPop).playOnStart = true;
                    }});
  }
  return pops;
}

}  // namespace wyldra::scenes
