/*
 * Checks on bare objects, without a journey, that localized texts follow their variables and the
 * selected language.
 */
#include "startup/settings/LocalizedVariables.h"

#include <gtest/gtest.h>

#include "platform/scene/Runtime.h"
#include "platform/text/Localization.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"

namespace wyldra {
namespace {

constexpr int kFrench = 1, kGerman = 2;

TEST(LocalizedVariablesTest, ANestedEntryIsRepointedOnlyByExactlyTwoNames) {
  const Runtime runtime;
  GameObject& object = GameObject::Create("label");
  const Text& label = object.Add<Text>();
  LocalizedText& binding = object.Add<LocalizedText>();
  binding.string.SetVariable("answer", LocalizedString("GUIMain", "Yes"));
  binding.SetEntry("GUIMain", "{answer}");
  SetLocalVariable& setter = object.Add<SetLocalVariable>();
  setter.localizedString = binding;

  // One name, three names and an unknown variable all leave the entry alone.
  for (const char* ignored : {"answer", "answer,No,Close", "other,No"}) setter.SetNestedStringEntry(ignored);
  EXPECT_EQ(label.text, "Yes");
  // The empty part between the commas is dropped, which leaves exactly two names.
  setter.SetNestedStringEntry("answer,,No");
  EXPECT_EQ(label.text, "No");
}

TEST(LocalizedVariablesTest, AStringIsFollowedOnlyWhileEnabled) {
  const Runtime runtime;
  auto& follower = GameObject::Create("follower").Add<LocalizedStringWithEvents>();
  follower.myString.SetReference("GUIMain", "Yes");
  Localization::Select(kFrench);
  follower.SetEnabled(false);
  Localization::Select(kGerman);
  // The change to German came while the follower was off, so it keeps the French text. Enabling it
  // again has to catch up with the language at once.
  EXPECT_EQ(follower.localizedText, "Oui");
  follower.SetEnabled(true);
  EXPECT_EQ(follower.localizedText, "Ja");
}

}  // namespace
}  // namespace wyldra
