/*
 * Assembles the catching scene: it adds the controllers and repositories to the frame from
 * BuildPlayerScene, then passes one CatchScene to five builders. The catcher, the panels and the
 * ring count are held in it by reference, so what one builder stores in them is there for the
 * next.
 */
#include "scenes/catching/CatchScene.h"

#include "art/Sounds.h"
#include "art/effects/Effects.h"
#include "catching/encounter/CheckingInsence.h"
#include "catching/encounter/NormalRingBehavior.h"
#include "catching/encounter/Pedometer.h"
#include "catching/requests/PetCatchRepository.h"
#include "catching/requests/PetGenerateRepository.h"
#include "core/player/ItemRepository.h"
#include "core/player/PetModelList.h"
#include "scenes/common/Sound.h"

namespace wyldra::scenes {
namespace {

using art::Sfx;

void EquipCatcher(PetCatchController& catcher) {
  catcher.mainSoundSource = AddSound(catcher.Object());
  catcher.ringSpawnSound = art::Sound(Sfx::RingSpawn);
  catcher.petSpawnSound = art::Sound(Sfx::PetSpawn);
  catcher.petCatchSound = art::Sound(Sfx::PetCatch);
  catcher.congratulationSound = art::Sound(Sfx::Congratulation);

  // Needs mainSoundSource to be set already, since the template is built around that source.
  catcher.ring = RingTemplate(catcher.mainSoundSource);
  catcher.succeedCatchVFX = art::EffectTemplate(art::Effect::CatchShow);
  catcher.normalRing = {"NormalRing", [](GameObject& halo) {
                          art::AddEffect(halo, art::Effect::CatchHalo);
                          halo.Add<NormalRingBehavior>();
                        }};
}

}  // namespace

void BuildCatchScene() {
  const PlayerScene frame = BuildPlayerScene();
  GameObject& manager = frame.gameManager;
  manager.Add<Pedometer>();
  // Before the catch controller, whose first walk depends on the incense.
  manager.Add<CheckingInsence>();
  manager.Add<PetModelList>().PetModel = WildPetTemplates();
  // The braces add the components from left to right: the catch controller to the game manager,
  // then the canvas manager and the ring count to the canvas.
  const CatchScene scene{frame, manager.Add<PetCatchController>(), frame.canvas.Add<PetCatchCanvasManager>(),
                         frame.canvas.Add<RingCount>()};

  scene.AddRepository<PetGenerateRepository>();
  scene.AddRepository<PetCatchRepository>();
  // The repository gets the same RingCount that the builders below receive, so they all work on
  // one count.
  scene.AddRepository<ItemRepository>().ringCount = scene.rings;
  EquipCatcher(scene.catcher);
  scene.rings.tutWalk = AddSound(manager, Sfx::PromptWalk);
  scene.rings.tutThrowStronger = AddSound(manager, Sfx::PromptThrowStronger);
  scene.rings.tutRotatePhone = AddSound(manager, Sfx::PromptRotatePhone);

  BuildCatchGrounds(scene);
  BuildCatchHud(scene);
  BuildCatchHints(scene);
  BuildCatchPopups(scene);
  BuildRingShop(scene);
}

}  // namespace wyldra::scenes
