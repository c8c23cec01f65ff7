#include "scenes/battle/Fighters.h"

#include "battle/field/AIPetSpeedBattleController.h"
#include "battle/field/HealthBar.h"
#include "battle/field/HitVFX.h"
#include "battle/field/PetAnimation.h"
#include "battle/field/ShieldController.h"
#include "core/helpers/ElementLook.h"
#include "core/records/Vocabulary.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/battle/Stance.h"
#include "scenes/common/Sound.h"
#include "scenes/common/Templates.h"
#include "scenes/kit/Kit.h"

namespace wyldra::scenes {
namespace {

// The same for every species, so that none is easier to hit. It covers its lane, so that a late dodge fails,
// and is thin, so that the slowest shot has left it when it begins to count.
constexpr Vec3 kFighterBody{2.2f, 1.8f, 0.3f};
// Its face is further ahead of the fighter than any shot flies in one physics step.
constexpr Vec3 kShieldPane{1.8f, 2.2f, 0.6f};
constexpr float kShotRadius = 0.25f;
constexpr float kPowerShotRadius = 0.45f;
// The slowest shot crosses the field in 2.2 s, and the fastest and a power shot in a third of a second. Any
// lighter, and they could arrive within the 0.2 s in which they touch nothing; heavier, and the computer
// dodges so many that matches run out of time.
constexpr float kShotMass = 0.65f;
constexpr float kPowerShotMass = 0.75f;
constexpr float kShotPictureScale = 1.4f;

constexpr Vec2 kHealthBarPixels{150, 24};
constexpr float kHealthBarWidth = 1.3f;

BoxCollider& AddTriggerBox(GameObject& object, Vec3 size) {
  BoxCollider& box = object.Add<BoxCollider>();
  box.isTrigger = true;
  box.size = size;
  return box;
}

SkillController& AddProjectile(GameObject& shot, float mass) {
  Rigidbody& body = shot.Add<Rigidbody>();
  body.mass = mass;
  body.useGravity = false;
  SkillController& skill = shot.Add<SkillController>();
  skill.bullet = shot.AddChild("Bullet");
  skill.bullet->SetActive(false);
  return skill;
}

SphereCollider& AddContact(GameObject& object, const char* tag, float radius) {
  object.tag = tag;
  SphereCollider& sphere = object.Add<SphereCollider>();
  sphere.isTrigger = true;
  sphere.radius = radius;
  return sphere;
}

/// `look` goes on a child, so that the model can turn without its collider and health bar.
void EquipFighter(GameObject& pet, const Template& look) {
  pet.tag = field::kPetTag;
  GameObject& model = pet.AddChild("Model");
  look.build(model);
  model.tag.clear();
  AddTriggerBox(pet, kFighterBody).center.y = kFighterBody.y / 2;
  pet.Add<PetAnimation>();
  pet.Add<HitVFX>().hitVFX = art::EffectTemplate(art::Effect::Hit);
  art::AddEffect(pet.AddChild("Entrance"), art::Effect::PetAppears);

  PetSpeedBattleController& user = pet.Add<PetSpeedBattleController>();
  AIPetSpeedBattleController& computer = pet.Add<AIPetSpeedBattleController>();
  model.Add<Stance>().fighter = user;
  user.skillPrefabs = ShotTemplates();
  user.powerSkillPrefabs = PowerShotTemplates(kNoRotation);
  user.userHit = computer.aiHitAudio = AddSound(pet, art::Sfx::Hit);
  for (PetSpeedBattleController* fighter : std::array<PetSpeedBattleController*, 2>{&user, &computer}) {
    fighter->onPetSet.Add([body = model.Get<SkinnedMeshRenderer>()](const PetUsers& record) {
      WearElementTexture(*body, art::PetElementTextures(), record.element);
    });
    fighter->onFall.Add([&pet] { Instantiate(art::EffectTemplate(art::Effect::Faint), pet.Position()); });
  }
}

}  // namespace

std::vector<Template> FighterTemplates() {
  std::vector<Template> templates = PetTemplates([](auto&&...) {});
  for (Template& recipe : templates)
    recipe.build = [look = recipe](GameObject& pet) { EquipFighter(pet, look); };
  return templates;
}

std::vector<Template> ShotTemplates() {
  std::vector<Template> templates;
  for (const std::string_view element : kElementNames) {
    templates.push_back({std::string(element), [element](GameObject& shot) {
                           SkillController& skill = AddProjectile(shot, kShotMass);
                           GameObject& picture = skill.bullet->AddChild("Picture");
                           picture.localScale = Vec3(kShotPictureScale);
                           art::AddShot(picture, element);
                           skill.sphereCollider =
                               AddContact(skill.bullet->AddChild("Contact"), field::kShotTag, kShotRadius);
                         }});
  }
  return templates;
}

std::vector<Template> PowerShotTemplates(Quat facing) {
  std::vector<Template> templates;
  for (const std::string_view element : kElementNames) {
    templates.push_back({field::kPowerPrefix + std::string(element), [element, facing](GameObject& shot) {
                           SkillController& skill = AddProjectile(shot, kPowerShotMass);
                           skill.bullet->localRotation = facing;
                           art::AddPowerShot(skill.bullet, element);
                           skill.sphereCollider = AddContact(shot, field::kPowerShotTag, kPowerShotRadius);
                         }});
  }
  return templates;
}

Template ShieldTemplate(art::ShieldSide side) {
  return {"Shield", [side](GameObject& shield) {
            shield.tag = field::kShieldTag;
            art::AddShield(shield, side);
            AddTriggerBox(shield, kShieldPane);
            shield.Add<ShieldController>();
          }};
}

Template HealthBarTemplate(Color color) {
  return {"HealthBar", [color](GameObject& bar) {
            kit::MakeWorldCanvas(bar, kHealthBarPixels, kHealthBarWidth);
            bar.Add<HealthBar>().healthBarSlider = kit::ProgressBar(bar, kit::Fill(), color);
          }};
}

}  // namespace wyldra::scenes
