/*
 * Checks small pieces that scenes have in common: the message popup and its translations, the
 * confirm question, the typewriter, the swipe meter and the countdown text. The tests are
 * independent of each other. Those with state over time use the fixture to run frames, while the
 * countdown is a plain function and needs none.
 */
#include "core/CoreFixture.h"
#include "core/helpers/Labels.h"
#include "core/helpers/SwipeMeter.h"
#include "core/popups/ConfirmPopUpController.h"
#include "core/scenery/TextWriter.h"
#include "platform/input/InputSystem.h"
#include "platform/text/Localization.h"

namespace wyldra {
namespace {

constexpr int kFrench = 1;
constexpr int kGerman = 2;

using SharedPiecesTest = test::CoreFixture;

TEST_F(SharedPiecesTest, AnEarlierLocalizedMessageNeverOverwritesAPlainOne) {
  ClaimStatusPopup& popup = MakePopup();
  Localization::Select(kGerman);
  popup.OpenPopUp(kReceivedRings);
  Run();
  EXPECT_EQ(Shown(popup), "Du hast 10 Ringe erhalten");

  popup.OpenPopUp("That {name} is taken");
  // A refresh and a change of language could both write the earlier translation back. The plain
  // text must survive them, braces included.
  popup.localize->Refresh();
  Localization::Select(kFrench);
  Run();
  EXPECT_EQ(Shown(popup), "That {name} is taken");
  popup.ClosePopUp();
  Run(0.45f);
  EXPECT_EQ(Shown(popup), "");
}

TEST_F(SharedPiecesTest, EveryMessageThatThePopupLocalizesHasItsEntry) {
  ClaimStatusPopup& popup = MakePopup();
  Localization::Select(kFrench);
  for (const char* message : {kNetworkError, kServerError, kNoInternet, kNotEnoughDiamond, kReceivedGold,
                              kReceivedRings, kNoGiftForShare}) {
    popup.OpenPopUp(message);
    // A text equal to the message counts as a missing entry, so a translation identical to its key
    // would fail here too.
    EXPECT_NE(popup.statusClaim->text, message);
  }
}

TEST_F(SharedPiecesTest, AQuestionIsAnsweredOnlyOnce) {
  auto& question = Make<ConfirmPopUpController>();
  question.confirmPopUp = GameObject::Create("Panel");
  question.questionTMP = Make<Text>();
  int confirmed = 0;
  question.OpenPopupConfirm(
      "Sure?", [&confirmed] { ++confirmed; }, nullptr);
  // The first answer settles the question, so the OK after it must not call back. Opening it again
  // makes one new answer possible.
  question.Cancell();
  question.OK();
  EXPECT_EQ(confirmed, 0);
  question.OpenPopupConfirm(
      "Sure?", [&confirmed] { ++confirmed; }, nullptr);
  question.OK();
  question.OK();
  EXPECT_EQ(confirmed, 1);
}

TEST_F(SharedPiecesTest, TheTypewriterShowsWholeCharactersAndThenLetsGo) {
  auto& label = Make<Text>();
  label.text = "별빛 x";
  auto& writer = Make<TextWriter>();
  writer.uiText = label;
  runtime.Frame(0.01f);
  // This character takes three bytes in UTF-8; cutting by bytes would show a broken one.
  EXPECT_EQ(label.text, "별");
  Run(0.15f);
  EXPECT_EQ(label.text, "별빛 x");
  EXPECT_FALSE(writer.uiText);
}

TEST_F(SharedPiecesTest, OnlyAStrokeSeenFromItsBeginningIsMeasured) {
  auto& input = runtime.Get<InputSystem>();
  SwipeMeter early;
  SwipeMeter late;
  input.TouchDown({500, 300});
  runtime.Frame(0.1f);
  EXPECT_FALSE(early.Poll());
  input.TouchUp({500, 350});
  // The late meter is polled for the first time after the release, so it has no beginning to
  // measure from. The early one saw both ends: y went from 300 to 350, which Direction gives as
  // -50 because it counts upwards.
  runtime.Frame(0.1f);
  EXPECT_FALSE(late.Poll());
  const Stroke stroke = early.Poll().value();
  EXPECT_EQ(stroke.Direction(), Vec2(0, -50));
  EXPECT_FLOAT_EQ(stroke.seconds, 0.1f);
  EXPECT_FALSE(stroke.IsThrow());
}

TEST(Countdown, HasNoPaddingAndNoDays) {
  // 14,347.9 seconds are 3 h, 59 min and 7 s with the fraction dropped. A whole day is dropped as
  // well, and a negative time shows as zero.
  EXPECT_EQ(CountdownText(14'347.9), "3:59:7");
  EXPECT_EQ(CountdownText(86'400 + 61), "0:1:1");
  EXPECT_EQ(CountdownText(-5), "0:0:0");
}

}  // namespace
}  // namespace wyldra
