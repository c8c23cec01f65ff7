/*
 * Builds a share sheet as an overlay: a dimmed background, a preview of the content, a grid of
 * targets and a cancel button. Open does not wait for a choice; the answer comes through the
 * completion when a button is clicked. The target buttons and the cancel button end in the same
 * closure, which removes the overlay and then reports the result.
 */
#include "desktop/services/LocalShareSheet.h"

#include "core/Texts.h"
#include "desktop/phone/Overlays.h"
#include "platform/device/Files.h"
#include "platform/graphics/Screen.h"
#include "platform/text/Localization.h"
#include "platform/text/LocalizedString.h"
#include "scenes/kit/Kit.h"

namespace wyldra::desktop {
using namespace kit;
namespace {

// The name is shown on the button and in the notice, while the identifier goes to the completion.
struct Target {
  const char* name;
  const char* identifier;
  Tone tone;
};
constexpr Target kTargets[] = {
    {"Facebook", "desktop.facebook", Tone::Blue},  {"Instagram", "desktop.instagram", Tone::Red},
    {"Twitter", "desktop.twitter", Tone::Blue},    {"Discord", "desktop.discord", Tone::Violet},
    {"Messages", "desktop.messages", Tone::Green}, {"Mail", "desktop.mail", Tone::Orange},
};

constexpr float kPreviewHeight = 640;
constexpr float kSheetHeight = 1330;
const Box kButtonFace = Fill(12, 4, 12, 16);

void ShowPreview(GameObject& area, const ShareSheet::Content& content) {
  // Scaling the screen's size by the preview height keeps the screen's proportions, and the
  // picture comes out 640 high.
  constexpr Vec2 kPicture = Screen::kSize * (kPreviewHeight / Screen::kHeight);
  GameObject& frame = Paint(Group(area, "Frame", At(Alignment::Left, kPicture)), nullptr, kInk).Object();
  // By its bytes, since the name of a shared file need not tell its kind.
  if (std::optional<Picture> picture = Picture::Decode(ReadFile(content.file).value_or(""))) {
    // If nothing can be decoded, only the kInk frame shows; otherwise the inset of 4 leaves it as
    // a border.
    Paint(Group(frame, "SharePreview", Fill(4)),
          MakeSprite(Texture::FromPicture("Shared", std::move(*picture))));
  }
  GameObject& words = Column(area, Fill(kPicture.x + kMargin, 0, 0, 0));
  Label(words, High(80), kHeading.Left()).text = content.subject;
  Label(words, High(310), kBody.Sized(40).Aligned(Alignment::TopLeft)).text = content.text;
  Label(words, High(210), kNote.Aligned(Alignment::TopLeft)).text = content.link;
}

Button& Choice(GameObject& parent, const Target& target) {
  Button& button = PlainButton(parent, target.name, target.tone, kButtonBox);
  Label(button.Object(), kButtonFace, {46, kWhite, 4, LipOf(target.tone)}).text = target.name;
  return button;
}

}  // namespace

void LocalShareSheet::Open(const Content& content, Completion done) {
  Destroy(overlay);
  overlay = CreateOverlay("ShareSheet", OverlayLayer::Sheet);
  // The closure holds its own reference to this overlay, so it removes the right sheet even if the
  // member has since changed.
  const auto finish = [shown = overlay, done = std::move(done)](ShareResult result,
                                                                const std::string& target) {
    Destroy(shown);
    done(result, target);
  };

  Paint(Group(overlay, "Dimming"), nullptr, kInk.WithAlpha(0.6f)).blocksTouches = true;
  // Its lower corners hang below the screen.
  GameObject& sheet = Tile(overlay, BottomBand(kSheetHeight, -kMargin), kWhite).Object();
  GameObject& body = Column(sheet, Fill(48));
  ShowPreview(Group(body, "Preview", High(kPreviewHeight)), content);
  Label(body, High(80), kNote).text = PhoneText("Share with (nothing leaves this computer)");
  GameObject& targets = Grid(body, High(0), 3, {0, kButtonBox.size.y});
  for (const Target& target : kTargets) {
    // The captured reference stays valid after this function returns because kTargets has static
    // storage.
    Choice(targets, target).onClick.Add([finish, &target] {
      LocalizedString shared(kPhoneTable, "Shared with {target}");
      shared.SetVariable("target", std::string(target.name));
      ShowNotice(shared.Value());
      finish(ShareResult::Shared, target.identifier);
    });
  }
  Button& cancel = PlainButton(ButtonRow(body), "Cancel", Tone::Cream, kButtonBox);
  Label(cancel.Object(), kButtonFace, kBody.Sized(46)).text = Localization::Entry(kGuiMain, "Cancel");
  cancel.onClick.Add([finish] { finish(ShareResult::NotShared, ""); });
}

}  // namespace wyldra::desktop
