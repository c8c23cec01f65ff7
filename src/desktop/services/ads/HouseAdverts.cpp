/*
 * Holds the adverts' texts and builds the two overlays that show them, a full screen and a banner
 * strip. Both builders follow one order: create the overlay inactive, fill it, then activate it.
 * For the full screen, BuildPitch and BuildCountdown also hand the objects they make to the
 * AdvertScreen, which needs them once it runs. Both draw their colours from the advert's tone
 * through Backdrop and Headline.
 */
#include "desktop/services/ads/HouseAdverts.h"

#include "art/items/Items.h"
#include "art/pets/Pets.h"
#include "core/helpers/Lookup.h"
#include "desktop/phone/Overlays.h"
#include "desktop/services/ads/AdvertScreen.h"
#include "scenes/kit/Kit.h"

namespace wyldra::desktop {

using namespace kit;

namespace {

// Pet and item names are keys for the art lookups below, so they must match the names used there.
constexpr HouseAdvert kAdverts[] = {
    {"Meet a legend!",
     "Super Traps are three times as likely to hold a Legendary pet.",
     "Dragon_Legendary_Fire",
     {"Traps", "Super Traps", "Flash Traps"},
     Tone::Violet},
    {"Snack time!",
     "Well-fed pets grow taller, stronger and faster.",
     "Bear_Rare_Earth",
     {"Apple", "Big Bread", "Milk"},
     Tone::Orange},
    {"Come out and play!",
     "Throw a toy and watch your pet earn experience.",
     "Penguin_Epic_Water",
     {"Balloon", "Beachball", "Teddy Bear"},
     Tone::Blue},
    {"Go for a walk!",
     "Every step brings a wild pet closer. Incense brings them sooner.",
     "Deer_Uncommon_Wood",
     {"Incense", "Ring", "Super Incense"},
     Tone::Green},
};

/// To be shown once it is wired: a caption takes its text when it appears.
GameObject& HiddenOverlay(std::string name, OverlayLayer layer) {
  GameObject& overlay = CreateOverlay(std::move(name), layer);
  overlay.SetActive(false);
  return overlay;
}

Image& Backdrop(GameObject& object, Tone tone) {
  Image& paper = Paint(object, nullptr, Mix(FaceOf(tone), kWhite, 0.25f));
  paper.bottomColor = Mix(FaceOf(tone), LipOf(tone), 0.6f);
  paper.blocksTouches = paper.opaque = true;
  return paper;
}

// The third value grows with the text to keep its proportion: size 96 gives about 7.4, size 62
// about 4.8.
TextStyle Headline(Tone tone, float size) { return {size, kWhite, size / 13, Mix(LipOf(tone), kInk, 0.4f)}; }

Image& PetPicture(GameObject& parent, const HouseAdvert& advert, const Box& box) {
  Image& picture = kit::Portrait(parent, box);
  ShowSprite(picture, art::PetPortraits(), advert.pet);
  return picture;
}

void AdvertTag(GameObject& parent, const Box& box) {
  Caption(Pill(parent, box, kYellow).Object(), "Advert", Fill(10, 0, 10, 0), kSmall).wrap = false;
}

void BuildPitch(GameObject& page, const HouseAdvert& advert, AdvertScreen& screen) {
  GameObject& stage = Group(page, "Stage", At(Alignment::Center, {740, 740}, {0, 110}));
  // At 1200 the rays are larger than the 740 stage, so they spread past it and around the pet.
  screen.rays = Paint(Group(stage, "Rays", Square(1200)), skin::Rays(), kWhite.WithAlpha(0.3f)).Object();
  screen.star = PetPicture(stage, advert, Fill()).Object();
  Icon(page, "logo", At(Alignment::Top, {420, 192}, {0, 150}));
  Caption(page, advert.headline, TopBand(130, 350, kMargin), Headline(advert.tone, 96)).wrap = false;

  GameObject& card = Card(page, BottomBand(430, 220, 60));
  GameObject& shelf = Row(card, TopBand(210, 34), 36);
  for (const char* item : advert.items) {
    kit::Portrait(Tile(shelf, Square(210)).Object(), Fill(12)).sprite = art::ItemSprite(item);
  }
  Caption(card, advert.tip, BottomBand(150, 28, 40), kBody.Sized(44));
}

// The countdown pill and the Continue button both sit at the bottom of the page, since they are
// shown at different times. AdvertScreen gets both, as counting and finished.
void BuildCountdown(GameObject& page, AdvertScreen& screen) {
  screen.counting = Pill(page, BottomBand(132, 50, 60)).Object();
  GameObject& disc = Pill(screen.counting, At(Alignment::Left, {108, 108}, {12, 0}), kYellow).Object();
  screen.secondsLeft = Label(disc, Fill(), kHeading);
  screen.progress = ProgressBar(screen.counting, Fill(146, 46, 44, 46), kYellow);

  Button& done =
      TextButton(page, "LeaveAdvert", "Continue", Tone::Green, At(Alignment::Bottom, {560, 140}, {0, 46}));
  done.onClick.Add(screen, &AdvertScreen::Close);
  screen.finished = done.Object();
}

}  // namespace

// The remainder keeps the index inside the table: with four adverts, number 3 gives the last, 4
// the first again and 5 the second.
const HouseAdvert& HouseAdvertAt(int number) { return kAdverts[number % std::size(kAdverts)]; }

AdvertScreen& BuildAdvertScreen(const HouseAdvert& advert) {
  GameObject& overlay = HiddenOverlay("Advert", OverlayLayer::Advert);
  // The component is added while the overlay is inactive, and its references are filled in before
  // SetActive below. Activating earlier would show a screen whose counting, secondsLeft and
  // progress are not yet set.
  AdvertScreen& screen = overlay.Add<AdvertScreen>();
  GameObject& page = Backdrop(Group(overlay, "Page"), advert.tone).Object();
  BuildPitch(page, advert, screen);
  BuildCountdown(page, screen);
  AdvertTag(page, At(Alignment::TopLeft, {220, 64}, {kMargin, 60}));
  // This button is there during the countdown too. Closing early means that the callback given to
  // CountDown is not called.
  IconButton(page, "CloseAdvert", "close", Tone::Red, At(Alignment::TopRight, Vec2(kTouch), Vec2(kMargin)))
      .onClick.Add(screen, &AdvertScreen::Close);
  overlay.SetActive(true);
  return screen;
}

GameObject& BuildBanner(const HouseAdvert& advert, float height) {
  GameObject& overlay = HiddenOverlay("Banner", OverlayLayer::Banner);
  GameObject& strip = Backdrop(Group(overlay, "OpenAdvert", TopBand(height)), advert.tone).Object();
  // The strip keeps its full size while pressed, as shrinking would pull it away from the screen's
  // edges. HouseAdService finds this button by searching the overlay's children, so a second
  // button here could be picked instead.
  MakeButton(strip).pressedLook.scale = 1;
  Paint(Group(strip, "Lip", BottomBand(8)), nullptr, LipOf(advert.tone));
  PetPicture(strip, advert, At(Alignment::Left, Vec2(height - 12), {20, 4}));
  // The insets keep the headline clear of its neighbours. At height 160 the picture ends at 20 +
  // 148 = 168 and the text starts at 184; on the right, 250 clears the tag's 28 + 200 = 228.
  Caption(strip, advert.headline, Fill(height + 24, 0, 250, 8), Headline(advert.tone, 62)).wrap = false;
  AdvertTag(strip, At(Alignment::Right, {200, 56}, {28, 4}));
  overlay.SetActive(true);
  return overlay;
}

}  // namespace wyldra::desktop
