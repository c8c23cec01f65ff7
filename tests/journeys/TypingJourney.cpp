/*
 * Types into one input field after another and checks that the letters reach the field, or are
 * dropped by a read-only one, without also acting as the phone's control keys. A table leads from
 * the sign-in screen through the hub's popups to a pet's page, and one loop runs the same checks
 * on its rows in order.
 */
#include <functional>

#include "platform/input/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Ui.h"
#include "support/CollectionSteps.h"
#include "support/HubSteps.h"
#include "support/Journey.h"

namespace wyldra::test {
namespace {

constexpr const char* kHowToEdit = "Tap the pencil to edit";
// Home, network, tracking, walking and facing forward, were they the phone's keys.
constexpr const char* kTyped = "north west";

class TypingJourney : public Journey {
 protected:
  std::function<void()> Open(const char* control) {
    return [this, control] {
      player.TapWhenReady(control);
      player.Wait(0.5f);
    };
  }
};

TEST_F(TypingJourney, LettersTypedAtAnyFieldStayOutOfThePhonesKeys) {
  struct FieldAtHand {
    const char* field;
    int index;
    bool locked;
    // Empty when the field is on the panel the previous row left open; the rows therefore depend
    // on their order.
    std::function<void()> reach;
  };
  const FieldAtHand fields[] = {
      {"userName", 0, false, Open("RegisterButton")},
      {"password", 0, false, {}},
      {"refCode", 0, false, {}},
      {"giftCodeInput", 0, false,
       [&] {
         player.Tap("CloseRegister");
         SignInAsGuest(player);
         Open("OpenGiftcodePopup")();
       }},
      {"name", 0, true,
       [&] {
         player.Tap("CloseGiftcodePopUp");
         Open("OpenUserProfilePopUp")();
       }},
      {"email", 0, true, {}},
      {"age", 0, true, {}},
      {"gender", 0, true, {}},
      {"name", 1, true, {}},
      {"nameOfPet", 0, true,
       [&] {
         player.Tap("CloseUserProfilePopUp");
         OpenStorage(player);
         OpenPet(player, 0);
       }},
      {"nameSearch", 0, false, Open("ClosePetInformationPopUp")},
  };

  for (const FieldAtHand& at : fields) {
    SCOPED_TRACE(std::string(at.field) + " " + std::to_string(at.index));
    if (at.reach) at.reach();
    // Taken after reach, which may itself change the scene, as signing in does.
    const std::string scene = player.Scene();
    player.Tap(at.field, at.index);
    const Ref<InputField> field = Ui::FocusedField();
    ASSERT_TRUE(field) << "a tap on a field, read-only or not, gives it the keyboard";
    EXPECT_EQ(field->Object().name, at.field);
    EXPECT_EQ(player.Sees(kHowToEdit), at.locked);

    const std::string before = field->text;
    player.PressKeys(kTyped);
    EXPECT_EQ(field->text, at.locked ? before : before + kTyped);
    // N switches the network, as the end of the loop shows; the typed text holds a single n, so a
    // leaked letter would not cancel itself out.
    EXPECT_TRUE(Input::IsInternetReachable());
    EXPECT_EQ(Input::CameraTrackingLoss(), TrackingLoss::None);
    EXPECT_FALSE(player.IsPaused());
    EXPECT_EQ(player.Scene(), scene);

    player.Key("Escape");
    EXPECT_FALSE(Ui::FocusedField());
    EXPECT_FALSE(player.Sees(kHowToEdit));
    // Without a field, the keys are the phone's again.
    player.Key("N");
    EXPECT_FALSE(Input::IsInternetReachable());
    // A second N brings the network back for the next row.
    player.Key("N");
  }
}

}  // namespace
}  // namespace wyldra::test
