/*
 * Builds the profile popup: a summary, five editable rows and a footer. BuildProfilePopup adds a
 * UserProfileCanvasManager to the game manager and has EditableRow wire four rows to it, while the
 * user name row goes to a repository of its own. The labels and those four fields are also handed
 * to hub.player, so both sides hold the same objects. The manager is returned so that the settings
 * sheet can open this popup too.
 */
#include "scenes/hub/AccountPanels.h"
#include "startup/profile/UpdateUserNameRepository.h"
#include "startup/profile/UserProfileCanvasManager.h"

namespace wyldra::scenes {

using namespace kit;

namespace {

/// Shows a label's text in a field, but while the player is editing it.
class ShowWhileLocked : public Widget {
 public:
  // Both refs must be set before the first Arrange, which dereferences them.
  Ref<Text> source;
  Ref<InputField> field;

  void Arrange() override {
    // Without the check, the text being typed would be overwritten. Copying on each Arrange also
    // brings the source's text back once the field is locked again.
    if (field->readOnly) field->text = source->text;
  }
};

// The key serves both as the row's object name and as its caption. The two member pointers start
// an edit and store its result.
template <class Editor>
struct EditPlan {
  const char* key;
  const char* fieldName;
  const char* buttonName;
  void (Editor::*begin)();
  void (Editor::*commit)();
};

// Editor is deduced from the editor argument alone, which lets callers write the plan as a plain
// braced list.
template <class Editor>
InputField& EditableRow(GameObject& column, Editor& editor, const EditPlan<Editor>& plan) {
  constexpr float kCaptionWidth = 230;
  GameObject& row = Group(column, plan.key, High(kTouch));
  Caption(row, plan.key, At(Alignment::Left, {kCaptionWidth - 10, kTouch}), kSmall.Left());
  InputField& field = Field(row, plan.fieldName, "", Fill(kCaptionWidth, 0, kTouch + 12, 0));
  field.readOnly = true;
  field.selectAllOnFocus = true;
  // The end of an edit is what stores the value; the row has no button for it.
  field.onEndEdit.Add(editor, plan.commit);
  Button& edit = IconButton(row, plan.buttonName, "edit", Tone::Blue, At(Alignment::Right, Vec2(kTouch)));
  edit.onClick.Add(editor, plan.begin);
  PointAtEditButton(field, edit);
  return field;
}

// Needs a row at least 184 high, as in BuildSummary: there the icon ends at 10 + 72 = 82, and the
// value starts at 184 - 48 - 54 = 82, right beneath it.
Text& Figure(GameObject& row, const std::string& icon, const std::string& key) {
  GameObject& tile = Tile(row, Fill()).Object();
  Icon(tile, icon, At(Alignment::Top, {72, 72}, {0, 10}));
  Caption(tile, key, BottomBand(46, 6, 4), kNote);
  return Label(tile, BottomBand(54, 48, 4));
}

void BuildSummary(GameObject& column, UserInforRepository& player) {
  GameObject& head = Group(column, "Summary", High(150));
  GameObject& disc = Pill(head, At(Alignment::Left, {150, 150}), FaceOf(Tone::Violet)).Object();
  player.level = Label(disc, Fill(12), kLight.Sized(70));
  player.refCode = Label(head, Fill(180, 0, 0, 80), kHeading.Sized(52).Left());
  GameObject& bar = Group(head, "Experience", Fill(180, 80, 0, 10));
  Icon(bar, "experience", At(Alignment::Left, {60, 60}));
  player.currentExp = Label(bar, Fill(76, 0, 0, 0), kBody.Left());

  GameObject& figures = EvenRow(column, High(184), 14);
  player.totalStep = Figure(figures, "steps", "Steps");
  player.totalPet = Figure(figures, "paw", "Caught");
  player.crystalValue = Figure(figures, "crystal", "Crystals");
}

}  // namespace

UserProfileCanvasManager& BuildProfilePopup(Hub& hub) {
  using Profile = UserProfileCanvasManager;
  using UserName = UpdateUserNameRepository;
  UserInforRepository& player = hub.player;

  const Popup popup = MakePopup(hub.canvas, "UserProfilePopUp", "Profile");
  Profile& profile = hub.gameManager.Add<Profile>();
  profile.UserProfilePopUp = popup.frame;
  profile.updateProfileRepository = hub.AddRepository<UpdateProfileRepository>();
  hub.profile->onClick.Add(profile, &Profile::OpenUserProfilePopUp);
  popup.CloseButton("CloseUserProfilePopUp").onClick.Add(profile, &Profile::CloseUserProfilePopUp);

  BuildSummary(popup.body, player);
  // One field gets two holders here, and likewise for the next three rows: the manager that edits
  // it and the player's repository.
  player.name = profile.name =
      EditableRow(popup.body, profile,
                  {"Full name", "name", "ChangeName", &Profile::ChangeName, &Profile::UpdateUserName});
  player.email = profile.email =
      EditableRow(popup.body, profile,
                  {"E-mail", "email", "ChangeEmail", &Profile::ChangeEmail, &Profile::UpdateUserEmail});
  player.age = profile.age = EditableRow(
      popup.body, profile, {"Age", "age", "ChangeAge", &Profile::ChangeAge, &Profile::UpdateUserAge});
  player.gender = profile.gender =
      EditableRow(popup.body, profile,
                  {"Gender", "gender", "ChangeGender", &Profile::ChangeGender, &Profile::UpdateUserGender});

  UserName& userName = hub.AddRepository<UserName>();
  userName.name =
      EditableRow(popup.body, userName,
                  {"User name", "name", "ChangeName", &UserName::ChangeName, &UserName::UpdateUserName});
  auto& mirror = userName.name->Object().Parent()->Add<ShowWhileLocked>();
  // This is the label that the level badge made, so the top bar has to be built before this popup.
  mirror.source = player.userName;
  mirror.field = userName.name;

  GameObject& footer = EvenRow(popup.body, High(76));
  player.userID = Stat(footer, "profile");
  player.cratedDate = Stat(footer, "calendar");
  return profile;
}

}  // namespace wyldra::scenes
