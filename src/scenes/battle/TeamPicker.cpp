/*
 * Builds the team picker on top of the shared pet storage panel: a tray in the panel's footer with
 * the chosen pets, a heading for each tournament, and the Clear and Battle buttons. The button of
 * a storage row calls SelectBattlePet, and tapping a filled slot calls DestroyPetHolder.
 * BuildTeamPicker has to run after the tournament cards exist, because it looks up their
 * controllers to give them the headings.
 */
#include "battle/hud/PetHolderInformation.h"
#include "scenes/battle/Arena.h"
#include "scenes/battle/PetCard.h"
#include "scenes/common/PetStoragePanel.h"
#include "scenes/kit/ShowWhile.h"
#include "scenes/kit/Skin.h"

namespace wyldra::scenes {

using namespace kit;

namespace {

constexpr float kFooterHeight = 684;
constexpr float kSlotGap = 24;
// Three cards and two gaps: 3 * 304 + 2 * 24 = 960. The row of empty places counts to
// MAX_COUNT_PEST_ONE_BATTLE instead, so a change to that limit needs a change here too.
constexpr float kSlotsWidth = 3 * PetCard::kSize.x + 2 * kSlotGap;

Template TeamSlot() {
  return {"DestroyPetHolder", [](GameObject& object) {
            const PetCard card = DressPetCard(object);
            PetHolderInformation& slot = object.Add<PetHolderInformation>();
            slot.petName_1 = card.name;
            slot.level = card.level;
            slot.power = card.power;
            slot.speed = card.speed;
            slot.petIcon_1 = card.picture;
            slot.iconElement = card.element;
            slot.backGround = card.background;
            slot.elementSprite = art::ElementIcons();
            slot.backGroundSprite = skin::RarityCards();
            Icon(object, "cross", At(Alignment::Right, {48, 48}, {18, -10}));
            MakeButton(object).onClick.Add(slot, &PetHolderInformation::DestroyPetHolder);

            // PetHolderInformation has text fields for these values, but the card has no place to
            // show them.
            slot.petRarity_1 = HiddenLabel(object);
            slot.petElement_1 = HiddenLabel(object);
            slot.petId_1 = HiddenLabel(object);
          }};
}

GameObject& TournamentHeading(GameObject& tray, const TournamentLook& look) {
  GameObject& heading = Group(tray, look.name, TopBand(84, 12, kMargin));
  Icon(heading, look.icon, At(Alignment::Left, {68, 68}));
  Caption(heading, look.titleKey, Fill(84, 0, 0, 0), kLight.Sized(48).Left());
  return heading;
}

void BuildSlots(GameObject& tray) {
  const Box box = At(Alignment::Top, {kSlotsWidth, PetCard::kSize.y}, {0, 104});
  GameObject& places = Row(tray, box, kSlotGap);
  for (int place = 0; place < BattleManager::MAX_COUNT_PEST_ONE_BATTLE; ++place) {
    GameObject& tile = Tile(places, At(Alignment::Center, PetCard::kSize), kSoftInk).Object();
    Icon(tile, "plus", Square(110)).color = kWhite.WithAlpha(0.4f);
  }
  // Lies in the same box as the plus tiles and over them. Aligned to the left, its cards cover the
  // places one by one from the first. No reference is kept, so the name is what identifies this
  // row.
  Row(tray, box, kSlotGap, Alignment::Left).name = kPetHolder;
}

/// The bubbles stand above the tray, so that the team stays in view.
void BuildHints(TutorialBattle& tutorial, GameObject& tray, GameObject& battleButton) {
  // Offsets from the top run downwards, so -150 puts the bubble, 130 high, above the tray with a
  // gap of 20.
  const Box box = At(Alignment::Top, {860, 130}, {0, -150});
  tutorial.tutChooseTeam = Notice(tray, "TutChooseTeam", "hand", "Tap three pets to build your team", box);
  tutorial.tutButtonBattle =
      Notice(tray, "TutButtonBattle", "swords", "Your team is ready. Start the battle!", box);
  GameObject& hand = Icon(battleButton, "hand", At(Alignment::Right, {130, 130}, {16, -30})).Object();
  ShowWhile(Sway(hand, {0, 28}, 0.8f), [&tutorial] { return tutorial.tutButtonBattle->IsActive(); });
}

}  // namespace

void BuildTeamPicker(const Arena& arena) {
  const auto equipRow = [](PetButtonController& row, Button& button) {
    row.petHolder = TeamSlot();
    button.onClick.Add(row, &PetButtonController::SelectBattlePet);
  };
  const PetStoragePanel storage = BuildPetStoragePanel(arena.canvas, {.titleKey = "Your team",
                                                                      .rowName = "SelectBattlePet",
                                                                      .equipRow = equipRow,
                                                                      .footerHeight = kFooterHeight});
  arena.panels.petStoragePanel = storage.sheet.panel;
  storage.sheet.close.onClick.Add(arena.panels, &BattleSceneManager::OpenSceneBackGround);
  storage.sheet.close.onClick.Add(arena.panels, &BattleSceneManager::OpenChooseBattlePanel);

  GameObject& tray = Tile(storage.footer, Fill(0, 8, 0, 24), kInk).Object();
  GameObject& powerHeading = TournamentHeading(tray, kPowerLook);
  GameObject& speedHeading = TournamentHeading(tray, kSpeedLook);
  // Finds the controllers that TournamentCard added. Before BuildTournamentPanel has run, this
  // loop would miss them and their headings would stay unassigned. Each controller gets both
  // headings, which share one band and overlap while both are active.
  for (const auto& tournament : FindAllByType<ButtonInformationController>()) {
    tournament->battleObject = powerHeading;
    tournament->speedObject = speedHeading;
  }
  BuildSlots(tray);

  GameObject& buttons = Row(tray, BottomBand(kButtonBox.size.y, 26), kSlotGap);
  TextButton(buttons, "RefreshBattlePet", "Clear", Tone::Cream, Sized(PetCard::kSize.x, kButtonBox.size.y))
      .onClick.Add(storage.manager, &PetStorageManager::RefreshBattlePet);
  // 304 + 24 + 632 = 960, so the two buttons together are as wide as the slots.
  Button& battle = TextButton(buttons, "CreateBattle", "Battle", Tone::Green,
                              Sized(2 * PetCard::kSize.x + kSlotGap, kButtonBox.size.y), "swords");
  battle.onClick.Add(arena.creation, &CreateBattleRepository::CreateBattle);

  BuildHints(arena.tutorial, tray, battle.Object());
}

}  // namespace wyldra::scenes
