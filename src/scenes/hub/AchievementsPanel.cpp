/*
 * Builds the achievements sheet: a header with a trophy and the player's name, above a list of one
 * column. The controller on the panel gets the name label, the list's content, a row template and
 * the repository, and the hub's awards button opens it. BuildRow dresses one row and leaves its
 * picture and texts for the game to fill.
 */
#include "art/Icons.h"
#include "rewards/achievements/AchievementContent.h"
#include "rewards/achievements/AchievementController.h"
#include "rewards/achievements/AchievementRepository.h"
#include "scenes/hub/RewardPanels.h"
#include "scenes/kit/Kit.h"

namespace wyldra::scenes {
using namespace kit;
namespace {

constexpr float kHeaderHeight = 190;
constexpr float kRowHeight = 164;

void BuildRow(GameObject& object) {
  Paint(object, skin::Card()).borderScale = 0.7f;
  AchievementContent& row = object.Add<AchievementContent>();
  row.spriteTypeAchievement = art::AchievementIcons();
  // The star is the picture until another one is set.
  row.iconImg = kit::Portrait(object, At(Alignment::Left, {124, 124}, {24, 4}), "star");
  // The right inset of 290 keeps a long name clear of the value plate, which is 240 wide.
  row.achievementName = Label(object, Fill(172, 8, 290, 16), kBody.Sized(48).Left());
  GameObject& plate =
      Pill(object, At(Alignment::Right, {240, 88}, {kMargin, 4}), FaceOf(Tone::Violet)).Object();
  row.value = Label(plate, Fill(16, 0, 16, 0), {52, kWhite, 4, LipOf(Tone::Violet)});
}

}  // namespace

void BuildAchievements(Hub& hub) {
  const Sheet sheet = MakeSheet(hub.canvas, "AchievementCanvas", "Achievements", "CloseAchievementCanvas",
                                Parked::Right, Tone::Orange);
  GameObject& header = Group(sheet.body, "Header", TopBand(kHeaderHeight));
  GameObject& trophy = Group(header, "Trophy", At(Alignment::Left, Vec2(kHeaderHeight)));
  // The negative inset lets the rays reach 16 past the 190 square, to 222 across, while the icon
  // inside is 158.
  Rays(trophy, Fill(-16));
  Icon(trophy, "trophy", Fill(16));

  AchievementController& controller = sheet.panel.Add<AchievementController>();
  controller.achievementPopup = sheet.panel;
  controller.userName = NameLabel(header, Fill(kHeaderHeight + kMargin, 0, 0, 0), kHeading.Left());
  // The header's height is also the list's top inset, so the two cannot overlap.
  controller.achievementContent =
      ScrollGrid(sheet.body, "Achievements", Fill(0, kHeaderHeight, 0, 0), 1, kRowHeight);
  controller.achievementPrefabs = {"Achievement", BuildRow};
  controller.achievementRepository = hub.AddRepository<AchievementRepository>();
  // The player record gets the same repository instance as the controller, not one of its own.
  hub.player.achievementRepository = controller.achievementRepository;
  // The hub's awards button must exist before this runs.
  hub.awards->onClick.Add(controller, &AchievementController::OpenAchievementCanvas);
  sheet.close.onClick.Add(controller, &AchievementController::CloseAchievementCanvas);
}

}  // namespace wyldra::scenes
