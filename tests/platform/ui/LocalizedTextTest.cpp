/*
 * Checks that a LocalizedText rewrites its label when the language changes, but leaves the label
 * alone before an entry is set and after it is cleared.
 */
#include "platform/ui/LocalizedText.h"

#include "platform/text/Localization.h"
#include "platform/ui/UiFixture.h"

namespace wyldra {
namespace {

using LocalizedLabel = UiFixture;

TEST_F(LocalizedLabel, FollowsTheLanguageOnlyWhileItHasAnEntry) {
  Text& label = Label(canvas, "as received");
  auto& binding = label.Object().Add<LocalizedText>();
  binding.Refresh();
  EXPECT_EQ(label.text, "as received");

  binding.SetEntry("GUIMain", "No internet connection, please connect and try again!");
  EXPECT_THAT(label.text, testing::StartsWith("No internet"));
  Localization::Select(1);
  EXPECT_THAT(label.text, testing::StartsWith("Pas de connexion"));

  binding.Clear();
  // Written by hand after Clear, so the next change of language must not overwrite it.
  label.text = "as received";
  Localization::Select(2);
  EXPECT_EQ(label.text, "as received");
}

}  // namespace
}  // namespace wyldra
