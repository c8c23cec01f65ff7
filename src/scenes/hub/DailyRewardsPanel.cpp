/*
 * Builds the daily rewards calendar and the guide that explains its marks. The sheet holds a grid
 * of four columns whose cells are made from one template; each cell has its own ClaimRepository,
 * and they share one scroll list and one reward sound. The guide is a second sheet, opened from a
 * button in the calendar's title bar, and it draws its examples with the same mark functions as
 * the cells, so the two look alike.
 */
#include "art/Sounds.h"
#include "platform/ui/ScrollList.h"
#include "rewards/daily/ClaimRepository.h"
#include "rewards/daily/DailyButtonItem.h"
#include "rewards/daily/DailyLoginBonus.h"
#include "rewards/daily/DailyRewardsCanvasManager.h"
#include "rewards/daily/GetListRewardsRepository.h"
#include "rewards/daily/GetLogRewardRepository.h"
#include "scenes/common/Sound.h"
#include "scenes/hub/RewardPanels.h"
#include "scenes/kit/Kit.h"

namespace wyldra::scenes {
using namespace kit;
namespace {

constexpr int kColumns = 4;
constexpr float kCellHeight = 268;
constexpr Vec2 kMarkSize{76, 76};

/// Late in the calendar, today lies below the edge of the list.
class ScrollIntoView : public Component {
 public:
  Ref<ScrollList> list;

  // This sits on a mark that is hidden in a new cell. It relies on Start waiting until the object
  // is active, so that a day whose mark stays hidden does not move the list.
  void Start() override { list->ScrollTo(Object()); }
};

GameObject& Hidden(GameObject& object) {
  // Returns the object so that a piece can be made, hidden and stored in one expression.
  object.SetActive(false);
  return object;
}

GameObject& ClaimedMark(GameObject& parent, const Box& box) {
  GameObject& disc = Pill(parent, box, FaceOf(Tone::Green)).Object();
  Icon(disc, "check", Fill(10));
  return disc;
}

GameObject& MissedMark(GameObject& parent, const Box& box) { return Icon(parent, "cross", box).Object(); }

GameObject& TodayMark(GameObject& parent, const Box& box) {
  GameObject& glow = Tile(parent, box, FaceOf(Tone::Orange)).Object();
  // The inset of 7 leaves the orange tile visible as a rim around the paler one.
  Tile(glow, Fill(7), Mix(kCream, kYellow, 0.55f)).borderScale = 0.8f;
  return glow;
}

void BuildDayCell(GameObject& object, ScrollList& list, const Ref<AudioSource>& rewardSound) {
  DailyButtonItem& cell = object.Add<DailyButtonItem>();
  // The sound is tied to the grant, not to the tap, so a tap that brings nothing stays silent.
  object.Add<ClaimRepository>().onGranted.Add(rewardSound, &AudioSource::Play);
  MakeCardButton(object).onClick.Add(cell, &DailyButtonItem::ReceiveItem);

  // Made before the picture and the labels so that it lies beneath them. It reaches 4 past the
  // cell on each side, which shows as a glowing edge.
  cell.focus = Hidden(TodayMark(object, Fill(-4)));
  cell.focus->Add<ScrollIntoView>().list = list;
  Pulse(Rays(cell.focus, Square(230)));
  cell.itemIcon = kit::Portrait(object, At(Alignment::Top, {136, 136}, {0, 58}), "gift");
  cell.blockImg = Tile(object, Fill(6, 6, 6, 14), kSand.WithAlpha(0.3f)).Object();
  cell.day = Label(object, TopBand(52, 10), kBody.Sized(38));
  cell.count = Label(object, At(Alignment::BottomRight, {150, 56}, {18, 64}), kOutlined.Sized(44).Right());
  cell.name = Label(object, BottomBand(48, 20, 6), kNote.Sized(32));
  // The claimed and missed marks share this box, so showing both would stack them.
  const Box mark = At(Alignment::TopLeft, kMarkSize, {12, 62});
  cell.clear = Hidden(ClaimedMark(object, mark));
  cell.missImg = Hidden(MissedMark(object, mark));

  // These four values are kept in text labels although the player never sees them. Each reference
  // needs a label of its own, or there is nothing to write the value to.
  for (Ref<Text>* label : {&cell.id, &cell.itemType, &cell.coin, &cell.coinType})
    *label = HiddenLabel(object);
}

void BuildGuide(Hub& hub, GameObject& bar) {
  // The top sheet layer puts the guide above the calendar it is opened from.
  const Sheet sheet = MakeSheet(hub.canvas, DailyLoginBonus::kPanelName, "Daily rewards",
                                "CloseDailyRewardsPopUp", Parked::Below, Tone::Blue, Layer::TopSheet);
  GameObject& column = Column(sheet.body, Fill());
  GameObject& stage = Group(column, "Prize", High(520));
  Rays(stage, Square(520));
  Icon(stage, "calendar", Square(320));
  // Makes one line of the guide and returns the holder for its mark. The mark ends at 44 + 110 =
  // 154 and the text starts at 190. The return type has to be spelled out, as a plain lambda would
  // return the object by value.
  const auto line = [&](const char* key) -> GameObject& {
    GameObject& card = Card(column, High(220));
    Caption(card, key, Fill(190, 16, kMargin, 24), kBody.Left());
    return Group(card, "Mark", At(Alignment::Left, {110, 110}, {44, 4}));
  };
  Icon(TodayMark(line("A new gift waits every day. Tap the golden day to collect it."), Fill()), "gift",
       Fill(18));
  ClaimedMark(line("You have collected this gift."), Fill());
  MissedMark(line("You missed this day. Its gift is gone."), Fill());

  // The component lives on the game manager and is handed no reference to the sheet, which takes
  // its name from kPanelName instead. Keep the two tied.
  DailyLoginBonus& guide = hub.gameManager.Add<DailyLoginBonus>();
  IconButton(bar, "OpenDailyRewardsPopUp", "question", Tone::Blue,
             At(Alignment::Right, Vec2(kTouch + 8), {kMargin, 6}))
      .onClick.Add(guide, &DailyLoginBonus::OpenDailyRewardsPopUp);
  sheet.close.onClick.Add(guide, &DailyLoginBonus::CloseDailyRewardsPopUp);
}

}  // namespace

void BuildDailyRewards(Hub& hub) {
  const Sheet sheet = MakeSheet(hub.canvas, GetLogRewardRepository::kObjectName, "Daily rewards",
                                "CloseDailyRewardsCanvas", Parked::Below, Tone::Violet);
  Caption(sheet.body, "Tap today's gift to collect it!", TopBand(70));
  BuildGuide(hub, sheet.bar);

  hub.AddRepository<GetListRewardsRepository>();
  sheet.panel.Add<GetLogRewardRepository>().claimStatusPopup = hub.message;
  DailyRewardsCanvasManager& manager = sheet.panel.Add<DailyRewardsCanvasManager>();
  manager.dailyRewardsCanvas = sheet.panel;
  manager.buttonOpenCanvas = hub.daily->Object();
  // The list starts at 76, which is 6 below the caption's band of 70.
  manager.content = ScrollGrid(sheet.body, "Days", Fill(0, 76, 0, 0), kColumns, kCellHeight);
  // Has to follow ScrollGrid, which puts the list under the body.
  const Ref<ScrollList> list = sheet.body.GetInChildren<ScrollList>();
  // The source is on the panel, so it does not depend on the life of a single cell.
  const Ref<AudioSource> sound = AddSound(sheet.panel, art::Sfx::Reward);
  // The template outlives this function, so it holds list and sound by copy. Both are Refs, and
  // the cells still reach the same two components.
  manager.rewardButton = {"ReceiveItem", [=](GameObject& cell) { BuildDayCell(cell, list, sound); }};
  hub.daily->onClick.Add(manager, &DailyRewardsCanvasManager::OpenDailyRewardsCanvas);
  sheet.close.onClick.Add(manager, &DailyRewardsCanvasManager::CloseDailyRewardsCanvas);
}

}  // namespace wyldra::scenes
