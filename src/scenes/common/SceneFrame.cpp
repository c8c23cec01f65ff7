/*
 * Builds what the scenes start from and hands it back as one bundle of references. The canvas, the
 * HUD and the message popup come first; the services then go on the game manager, and those that
 * report to the player are given that one popup. A player's scene is the same frame with the
 * player record and the pause handling added.
 */
#include "scenes/common/SceneFrame.h"

#include "art/Icons.h"
#include "art/items/Items.h"
#include "art/pets/Pets.h"
#include "core/SceneNames.h"
#include "core/analytics/AnalyticsReporter.h"
#include "core/analytics/CallSceneChangedEvent.h"
#include "core/helpers/SpriteManager.h"
#include "core/player/GlobalControl.h"
#include "core/requests/ChecksInternet.h"
#include "scenes/common/Sound.h"
#include "startup/AppPaused.h"

namespace wyldra::scenes {

using namespace kit;

namespace {

ClaimStatusPopup& BuildMessagePopup(GameObject& canvas) {
  const Popup popup = MakePopup(canvas, ClaimStatusPopup::kObjectName, "Notice", Layer::Message, Tone::Blue);
  ClaimStatusPopup& message = popup.frame.Add<ClaimStatusPopup>();
  message.popUp = popup.frame;
  // The text starts empty because one popup serves all that report to it. statusClaim and localize
  // belong to the same label: one is its text, the other its localisation binding.
  message.statusClaim = popup.Message("", 280);
  message.statusClaim->Object().name = "Success";
  message.localize = BindingOf(message.statusClaim);
  popup.Action("ClosePopUp", "OK").onClick.Add(message, &ClaimStatusPopup::ClosePopUp);
  return message;
}

void AddSpriteTables(GameObject& object) {
  SpriteManager& sprites = object.Add<SpriteManager>();
  // The shop and the item table get the same pictures.
  sprites.itemSprites = sprites.shopItemSprites = art::ItemSprites();
  sprites.petSprites = art::PetPortraits();
  sprites.moneySprites = {art::Icon("gold"), art::Icon("crystal"), art::Icon("diamond"),
                          art::Icon("experience")};
  // Needs itemSprites filled first. The four currencies keep indices 0 to 3 and the items follow:
  // with 10 items the table has 14 entries, and the first item is at index 4.
  sprites.moneySprites.insert(sprites.moneySprites.end(), sprites.itemSprites.begin(),
                              sprites.itemSprites.end());
}

}  // namespace

SceneFrame BuildSceneFrame() {
  GameObject::Create("GlobalControl").Add<GlobalControl>();
  AddSound(GameObject::Create(kClickSoundObject), art::Sfx::Click);

  GameObject& canvas = ScreenCanvas();
  GameObject& hud = SafeGroup(canvas, "Hud");
  ClaimStatusPopup& message = BuildMessagePopup(canvas);

  GameObject& gameManager = GameObject::Create(kGameManager);
  gameManager.Add<AnalyticsReporter>();
  gameManager.Add<CallSceneChangedEvent>();
  AddSpriteTables(gameManager);
  ChecksInternet& connectivity = gameManager.Add<ChecksInternet>();
  connectivity.claimStatusPopup = message;
  connectivity.localizeEvent = message.localize;
  TransitionBetwenScenes& transition = gameManager.Add<TransitionBetwenScenes>();
  transition.claimStatusPopup = message;
  // The order must match the fields of SceneFrame. They are references, so a copied frame still
  // points at the same objects.
  return {gameManager, canvas, hud, message, transition};
}

Button& SceneFrame::ExitButton(std::string name) const {
  // Binds no action, so the caller adds one. BuildShareButton relies on this size and margin to
  // stand beside it.
  return IconButton(hud, std::move(name), "back", Tone::Red,
                    At(Alignment::TopLeft, Vec2(kTouch + 8), Vec2(kMargin)));
}

PlayerScene BuildPlayerScene() {
  const SceneFrame frame = BuildSceneFrame();
  frame.gameManager.Add<AppPaused>().transition = frame.transition;
  // The first value fills the SceneFrame base, the second the player field.
  return {frame, frame.AddRepository<UserInforRepository>()};
}

void PlayerScene::ShowWallet(GameObject& bar) const {
  constexpr Vec2 kCounter{260, 70};
  // Each call appends its counters, so several bars can show one player's balance. The gold starts
  // 220 further in than the diamonds, whose counter is 196 wide, which leaves a gap of 24.
  player.gold.push_back(Counter(bar, "gold", At(Alignment::Right, kCounter, {kMargin + 220, 6})));
  player.diamond.push_back(Counter(bar, "diamond", At(Alignment::Right, {196, kCounter.y}, {kMargin, 6})));
}

}  // namespace wyldra::scenes
