/*
 * Builds the sign-in scene: a stage with a pet, the logo, a panel of buttons and a registration
 * form. The buttons report to AcceptToggle, which also holds the check box, the notice and the
 * form. CheckToken holds the panel and a spinner, the two things to show around the check of a
 * stored sign-in.
 */
#include "core/analytics/InitWithDefault.h"
#include "scenes/common/SceneFrame.h"
#include "scenes/common/Stage.h"
#include "scenes/common/Templates.h"
#include "scenes/signin/StartScenes.h"
#include "startup/settings/ChooseLanguage.h"
#include "startup/signin/AcceptToggle.h"
#include "startup/signin/BonusRefChecking.h"
#include "startup/signin/BonusRefRepository.h"
#include "startup/signin/CheckToken.h"
#include "startup/signin/PopUpStatusSignIn.h"
#include "startup/signin/RandomPetInSignin.h"
#include "startup/signin/RegisterOnTheAppRepository.h"
#include "startup/signin/UserRepository.h"

namespace wyldra::scenes {

using namespace kit;

namespace {

void BuildPet(GameObject& gameManager) {
  RandomPetInSignin& picker = gameManager.Add<RandomPetInSignin>();
  // The callback adds the sign-in animation to each pet template and ignores whatever else it is
  // passed.
  picker.pet = PetTemplates([](GameObject& pet, auto&&...) { pet.Add<PetAnimationInSignIn>(); });
  picker.spawnPet = GameObject::Create("SpawnPet");
  // A half turn and 20 degrees more, so the pet looks back towards the viewer and a little to the
  // side.
  picker.spawnPet->localRotation = Euler(0, 200, 0);
}

// The note hangs below the form as a child of its frame, so it is hidden along with the form.
void BuildReferralNote(GameObject& gameManager, const Popup& form, Button& opener) {
  PopUpStatusSignIn& note = gameManager.Add<PopUpStatusSignIn>();
  note.popUp = Notice(form.frame, "ReferralNote", "gift", "A friend's code brings you a gift!",
                      At(Alignment::Bottom, {820, 140}, {0, -170}));
  // Set outright, so that the note shows when the form first opens, whatever state Notice leaves
  // it in.
  note.popUp->SetActive(true);
  opener.onClick.Add(note, &PopUpStatusSignIn::OpenPopUp);
}

// Returns the frame, which the caller hands to AcceptToggle to open. The form hangs on the canvas
// and not on the sign-in panel.
GameObject& BuildRegistrationForm(const SceneFrame& scene) {
  const Popup form = MakePopup(scene.canvas, "PopUpRegister", "Register");
  form.OpenByShowing();
  // The handler keeps its own reference to the frame, because the local form is gone by the time
  // of a click.
  form.CloseButton("CloseRegister").onClick.Add([frame = Ref(form.frame)] { frame->SetActive(false); });

  auto& registration = scene.AddRepository<RegisterOnTheAppRepository>();
  form.Message("Choose a name and a password of at least six characters.", 130);
  registration.userName = Field(form.body, "userName", "User name");
  registration.password = Field(form.body, "password", "Password");
  registration.password->masked = true;
  GameObject& referral = Group(form.body, "Referral", High(kTouch));
  // The right inset leaves room for the info button, which is kTouch wide, and a gap beside it.
  registration.refCode = Field(referral, "refCode", "Referral code (optional)", Fill(0, 0, kTouch + kGap, 0));
  BuildReferralNote(
      scene.gameManager, form,
      IconButton(referral, "OpenPopUp", "info", Tone::Blue, At(Alignment::Right, Vec2(kTouch))));
  form.Action("GetRegisterOnTheAppBTN", "Register")
      .onClick.Add(registration, &RegisterOnTheAppRepository::GetRegisterOnTheAppBTN);

  // Needs the registration repository made above, so it has to be added after it.
  scene.gameManager.Add<BonusRefRepository>().onTheAppRepository = registration;
  GameObject::Create("Bonus").Add<BonusRefChecking>();
  return form.frame;
}

// AcceptToggle is made first, since each button binds to it. Its notice and form are filled in
// last, before any click can reach them.
GameObject& BuildSignInPanel(const SceneFrame& scene) {
  auto& accept = scene.gameManager.Add<AcceptToggle>();
  GameObject& panel = Card(scene.hud, BottomBand(540, 56, 70));
  GameObject& column = Column(panel, Fill(44, 44, 44, 30));
  TextButton(column, "PlayNowButton", "Play as guest", Tone::Green, High(164))
      .onClick.Add(accept, &AcceptToggle::PlayNowButton);
  GameObject& others = EvenRow(column, High(132));
  TextButton(others, "RegisterButton", "Register", Tone::Blue)
      .onClick.Add(accept, &AcceptToggle::RegisterButton);
  TextButton(others, "OpenURLterms", "Privacy", Tone::Cream).onClick.Add(accept, &AcceptToggle::OpenURLterms);
  accept.toggleAccept = CheckBox(column, "toggleAccept", "I accept the terms and the privacy policy");

  accept.textPleaseAccept =
      Notice(panel, "TextPleaseAccept", "warning", "Please accept the terms first", TopBand(140, -160, 40));
  accept.popUpRegister = BuildRegistrationForm(scene);
  return panel;
}

}  // namespace

void BuildSignInScene() {
  // Runs before any text is built, so the labels are made with the stored language already
  // selected.
  ChooseLanguage::SelectStoredLocale();
  // Multiplying tilts the view 2 degrees further from the rotation that BuildWorld set, instead of
  // replacing it.
  BuildWorld(art::Place::Stage).localRotation *= Euler(2, 0, 0);
  const SceneFrame scene = BuildSceneFrame();
  scene.gameManager.Add<InitWithDefault>();
  BuildPet(scene.gameManager);
  Sway(Icon(scene.hud, "logo", At(Alignment::Top, {840, 385}, {0, 90})).Object(), {0, -16}, 3);

  CheckToken& check = scene.gameManager.Add<CheckToken>();
  scene.AddRepository<UserRepository>();
  check.playNow = BuildSignInPanel(scene);
  check.canvasCheck = Spinner(scene.hud, At(Alignment::Bottom, {160, 160}, {0, 260}));
}

}  // namespace wyldra::scenes
