/*
 * Gives a scene its sharing: one ShareSocial on the game manager and the buttons that start it.
 * Both button builders go through BindShareButton, which creates the component on first use, so
 * several buttons can share one component and one clock.
 */
#include "scenes/common/Sharing.h"

#include "core/Texts.h"
#include "platform/text/Localization.h"
#include "scenes/common/Adverts.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/ShowWhile.h"

namespace wyldra::scenes {
using namespace kit;
namespace {

Text& BuildTimeLeft(Text& message) {
  // The clock hangs on the message's own text object. Its condition compares the shown text with
  // the localised entry, not with a key, so it follows whatever was last written there.
  GameObject& holder = Group(message.Object(), "TimeRemain", At(Alignment::Bottom, {280, 64}, {0, -2}));
  Text& time = Stat(holder, "clock", Fill());
  time.fontSize = kBody.size;
  time.alignment = Alignment::Center;
  // The message popup serves every feature, and the time left belongs to one of its messages only.
  ShowWhile(*time.Object().Parent(),
            [&message] { return message.text == Localization::Entry(kGuiMain, kNoGiftForShare); });
  return time;
}

ShareSocial& SharingOf(const SceneFrame& frame) {
  // Without this early return, a second share button would add another component and another clock
  // to the popup.
  if (const Ref<ShareSocial> existing = frame.gameManager.Get<ShareSocial>()) return existing;
  ShareSocial& sharing = frame.gameManager.Add<ShareSocial>();
  sharing.bonusAdsRepository = BonusClaimsOf(frame);
  sharing.claimStatusPopup = frame.message;
  sharing.timeRemain = BuildTimeLeft(frame.message.statusClaim);
  return sharing;
}

}  // namespace

Button& BindShareButton(const SceneFrame& frame, Button& button) {
  button.onClick.Add(SharingOf(frame), &ShareSocial::DoShared);
  return button;
}

Button& BuildShareButton(const SceneFrame& frame) {
  constexpr float kSide = kTouch + 8;
  // The exit button begins at kMargin and is kSide wide, so this one begins kGap past its edge, in
  // the same row. Change both sizes together.
  const Box box = At(Alignment::TopLeft, Vec2(kSide), {kMargin + kSide + kGap, kMargin});
  return BindShareButton(frame, IconButton(frame.hud, "DoShared", "share", Tone::Blue, box));
}

ShareNotice BuildShareNotice(const SceneFrame& frame, std::string closeName, Layer over, Alignment edge,
                             float inset) {
  constexpr Vec2 kSize{1016, kTouch};
  GameObject& notice = LiftedOver(Group(frame.hud, "ShareNotice", At(edge, kSize, {0, inset})), over);
  // Negative insets push the card out past the band by kGap on every side, and by 6 more at the
  // bottom.
  Card(notice, Fill(-kGap, -kGap, -kGap, -kGap - 6));
  notice.SetActive(false);
  // The right inset leaves room for the square close button, which is as wide as the band is high.
  Button& share = TextButton(notice, "DoShared", "Share and get a gift!", Tone::Blue,
                             Fill(0, 0, kSize.y + kGap, 0), "share");
  // It goes before the frame is captured, so that it is not in the picture.
  BindShareButton(frame, share).onClick.Add(notice, [&notice] { notice.SetActive(false); });
  // The close button has no handler yet; the caller binds it.
  return {notice,
          IconButton(notice, std::move(closeName), "close", Tone::Red, At(Alignment::Right, Vec2(kSize.y)))};
}

}  // namespace wyldra::scenes
