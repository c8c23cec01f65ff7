/*
 * Builds the tray from which the player picks the next fighter during a battle, and the Team
 * button wired to it. SwapPetControl receives the tray, its row and a card template; in cards made
 * from that template, PetButtonBattle handles the tap. A hint on the Team button follows the state
 * of the match.
 */
#include "battle/hud/PetButtonBattle.h"
#include "battle/hud/SwapPetControl.h"
#include "scenes/battle/Arena.h"
#include "scenes/battle/Fighters.h"
#include "scenes/battle/PetCard.h"
#include "scenes/kit/ShowWhile.h"

namespace wyldra::scenes {

using namespace kit;

namespace {

constexpr Vec2 kTeamButton{320, 132};

Template PetButton() {
  return {"SpawnPetToFight", [](GameObject& object) {
            const PetCard card = DressPetCard(object);
            PetButtonBattle& button = object.Add<PetButtonBattle>();
            button.petName = card.name;
            button.level = card.level;
            button.powerValue = card.power;
            button.speedValue = card.speed;
            button.petIcon = card.picture;
            button.petElement = card.element;
            button.spriteElement = art::ElementIcons();
            button.petModel = FighterTemplates();
            button.healthBar = HealthBarTemplate(kLime);
            MakeButton(object).onClick.Add(button, &PetButtonBattle::SpawnPetToFight);

            // Made last so that it lies over the whole card and takes the touches before the
            // button does. While imgBlock is active, a tap does not send the pet.
            Image& cover = Tile(object, Fill(), kInk.WithAlpha(0.7f));
            cover.blocksTouches = true;
            Icon(cover.Object(), "lock", Square(110));
            button.imgBlock = cover.Object();
          }};
}

}  // namespace

void BuildPetButtons(const Arena& arena) {
  GameObject& screen = arena.display.Object();
  SwapPetControl& swap = screen.Add<SwapPetControl>();
  arena.creation.swapPetControl = swap;

  // The tray is 364 + 116 = 480 high: 24 below the cards, 364 for the cards and 92 above them, of
  // which the caption uses the first 88.
  Image& tray =
      Tile(screen, BottomBand(PetCard::kSize.y + 116, kMargin + kTeamButton.y + kGap, kMargin), kInk);
  tray.blocksTouches = true;
  Caption(tray.Object(), "Choose your fighter", TopBand(80, 8, kMargin), kLight.Sized(46));
  swap.groupPet = tray.Object();
  swap.groupPetContent = Row(tray.Object(), BottomBand(PetCard::kSize.y, 24), 24);
  swap.buttonPetPrefabs = PetButton();
  arena.tutorial.tutSpawnPet = PointAt(tray.Object(), "TutSpawnPet", "Tap a pet to send it into battle");

  Button& team = TextButton(screen, "SwapPetButton", "Team", Tone::Blue,
                            At(Alignment::BottomRight, kTeamButton, Vec2(kMargin)), "paw");
  team.onClick.Add(swap, &SwapPetControl::SwapPetButton);
  // The condition holds references, so the match, the side and the picker must outlive the hint.
  // An open tray hides it, since the player is already choosing.
  ShowWhile(PointAt(team.Object(), "NextPetHint", "Send in your next pet!"),
            [&match = arena.match, &side = arena.userSide, &swap] {
              return !match.IsOver() && side.isUserSpawnPet && side.HasPetsToSend() && !swap.isOpen;
            });
}

}  // namespace wyldra::scenes
