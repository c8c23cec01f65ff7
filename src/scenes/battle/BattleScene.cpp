/*
 * Builds the battle scene in two stages. AddManagers creates the managers, links them to each
 * other and gathers them in an Arena of references. The field, the sounds and the panels are then
 * built from that Arena, and the templates, distances and audio sources made here are stored in
 * the managers' fields. AddManagers therefore has to come first: every later step writes to
 * objects that it made.
 */
#include "scenes/battle/BattleScene.h"

#include "art/effects/Effects.h"
#include "art/worlds/Worlds.h"
#include "battle/field/Field.h"
#include "battle/field/SoundBattle.h"
#include "battle/panels/AudioControl.h"
#include "battle/panels/SoundBattleController.h"
#include "battle/requests/BattleSummaryRepository.h"
#include "core/player/PetIsPlaying.h"
#include "core/player/PetStorageRepository.h"
#include "scenes/battle/Arena.h"
#include "scenes/battle/Fighters.h"
#include "scenes/common/Adverts.h"
#include "scenes/common/Sound.h"
#include "scenes/common/Stage.h"

namespace wyldra::scenes {
namespace {

constexpr float kSwipePixels = 60;
// Upright swipes, which call for a power shot or a shield, are given half as much again as
// sideways ones: 90 against 60.
constexpr float kUprightSwipePixels = 90;
constexpr float kTapPixels = 40;

Arena AddManagers(const PlayerScene& scene) {
  GameObject& manager = scene.gameManager;
  manager.Add<PetIsPlaying>();
  scene.AddRepository<PetStorageRepository>();
  scene.AddRepository<BattleSummaryRepository>();
  // Arena is filled by position: the PlayerScene it derives from, then its members as declared. A
  // member added there needs its initialiser at the same place here. Braces are evaluated from
  // left to right, so the components are also added in this order.
  const Arena arena{scene,
                    manager.Add<BattleManager>(),
                    manager.Add<BattleController>(),
                    manager.Add<AIBattleController>(),
                    manager.Add<BattleSceneManager>(),
                    manager.Add<TutorialBattle>(),
                    scene.AddRepository<CreateBattleRepository>(),
                    scene.AddRepository<SaveResultBattleRepository>(),
                    kit::Group(scene.hud, kBattling).Add<BattlingUIControl>()};

  // `arena` is const, but its members are references, so the managers behind them can still be
  // changed.
  arena.match.battlingUIControl = arena.userSide.battlingUIControl = arena.computerSide.battlingUIControl =
      arena.creation.battlingUIControl = arena.display;
  arena.userSide.battleSceneManager = arena.display.battleSceneManager = arena.panels;
  arena.creation.battleController = arena.userSide;
  arena.creation.tutorialBattle = arena.tutorial;
  arena.display.createBattleRepository = arena.creation;
  arena.display.battleManager = arena.match;
  return arena;
}

void BuildField(const Arena& arena) {
  BuildWorld(art::Place::Arena);

  BattleController& user = arena.userSide;
  user.swipeRage = kSwipePixels;
  user.swipeRageTopDown = kUprightSwipePixels;
  user.tapRange = kTapPixels;
  user.userShield = ShieldTemplate(art::ShieldSide::Player);

  AIBattleController& computer = arena.computerSide;
  computer.petModel = FighterTemplates();
  computer.skillPrefabs = ShotTemplates();
  // The opponent's power shots fly towards the player, so their picture is given half a turn about
  // the upright axis; the player's own, made in Fighters.cpp, get none.
  computer.skillPowerPrefabs = PowerShotTemplates(Euler(0, 180, 0));
  computer.aiShield = ShieldTemplate(art::ShieldSide::Opponent);
  computer.healthBar = HealthBarTemplate(kit::FaceOf(kit::Tone::Red));
  computer.leaves = GameObject::Create("Leaves");
  // The leaves are centred midway between the two fighters' lines: with lines at 2 and 10 they
  // would be at 6.
  computer.leaves->localPosition.z = (field::kPlayerLine + field::kComputerLine) / 2;
  art::AddEffect(computer.leaves, art::Effect::FallingLeaves);
}

void BuildSounds(const Arena& arena) {
  using art::Sfx;
  GameObject& object = GameObject::Create("Sounds");
  SoundBattleController& volumes = object.Add<SoundBattleController>();
  // Both helpers enter the new source in a list of `volumes` and hand it on to its user, so a
  // source added without them would be missing from those lists. A lambda with no stated return
  // type returns by value: the caller gets a copy of the entry, not a reference that a growing
  // list could leave dangling.
  const auto sound = [&](Sfx clip) { return volumes.audioSourcesSound.emplace_back(AddSound(object, clip)); };
  const auto tune = [&](Sfx clip) { return volumes.soundSourcesMusic.emplace_back(AddMusic(object, clip)); };

  AudioControl& music = object.Add<AudioControl>();
  music.BGAudio = tune(Sfx::BattleMenu);
  music.BGBattleAudio = tune(Sfx::Battle);
  SoundBattle& fighters = object.Add<SoundBattle>();
  fighters.attack = sound(Sfx::Attack);
  fighters.aiAttack = sound(Sfx::OpponentAttack);
  fighters.avoid = sound(Sfx::Avoid);
  fighters.power = sound(Sfx::PowerShot);
  arena.match.audioWon = sound(Sfx::Won);
  arena.match.audioLost = sound(Sfx::Lost);
  arena.userSide.audioShield = sound(Sfx::Shield);
  arena.computerSide.audioSourceAIDead = sound(Sfx::OpponentDown);
  arena.panels.audioSourcePopup = sound(Sfx::Reward);
}

}  // namespace

void BuildBattleScene() {
  const Arena arena = AddManagers(BuildPlayerScene());
  AddRewardedAdverts(arena);
  BuildField(arena);
  BuildSounds(arena);
  BuildMatchHud(arena);
  BuildPetButtons(arena);
  BuildTournamentPanel(arena);
  BuildTeamPicker(arena);
  BuildMatchPopups(arena);
  BuildRoadMaps(arena);
  BuildRewardPopup(arena);
}

}  // namespace wyldra::scenes
