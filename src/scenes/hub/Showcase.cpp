/*
 * Builds the pets' stage and the card that describes the pet on show. BuildShowcase first hands
 * the pet list its templates, which EquipShowcasePet dresses, then creates the group object that
 * carries selection, swiping and light. The Build helpers after that fill one shared PetSelection
 * with the labels it writes to, and hook the arrow buttons to its methods. Name, figures and
 * arrows sit under one face object, so that switching the face off clears them together.
 * CanvasMainController, added here to the canvas, receives that face, the rarity pill and the
 * advice line.
 */
#include "art/Sounds.h"
#include "art/effects/Effects.h"
#include "art/worlds/Worlds.h"
#include "collection/showcase/CanvasMainController.h"
#include "collection/showcase/MainPetController.h"
#include "collection/showcase/PetMainInformationManager.h"
#include "collection/showcase/PetSelection.h"
#include "collection/showcase/Swipe.h"
#include "core/player/PetModelList.h"
#include "core/scenery/DirectionalLightControl.h"
#include "platform/graphics/Screen.h"
#include "scenes/common/Sound.h"
#include "scenes/common/Templates.h"
#include "scenes/hub/CollectionPanels.h"
#include "scenes/kit/ShowWhile.h"
#include "scenes/kit/StillUnderFinger.h"

namespace wyldra::scenes {

using namespace kit;

namespace {

constexpr float kSwipePixels = 120;
/// Every species is shown about this tall, in world units, and turned so that its tail shows.
constexpr float kPetHeight = 1.85f;
constexpr float kPetYawDegrees = 162;

// Passed to PetTemplates as the function that dresses a pet. The scale is uniform and comes from
// the pet's own height: a pet 3.7 units tall gets 1.85 / 3.7 = 0.5 and so stands 1.85 tall, with
// its proportions kept. The height must not be zero, since it is the divisor.
void EquipShowcasePet(GameObject& pet, const art::DressedPet& look, art::PetSize size) {
  pet.localRotation = Euler(0, kPetYawDegrees, 0);
  pet.localScale = Vec3(kPetHeight / size.height);
  MainPetController& controller = pet.Add<MainPetController>();
  controller.bodyMesh = look.body;
  controller.bodyTexture = art::PetElementTextures();
  controller.materials = art::PetElementMaterials();
  art::AddEffect(pet.AddChild("Arrival"), art::Effect::PetAppears);
}

// The level label is a child of the pill, so the pill starts hidden and takes the label with it.
// Whatever shows the level has to activate levelBG, not just write the text.
void BuildNameLine(GameObject& face, PetSelection& selection) {
  selection.levelBG = Pill(face, At(Alignment::TopLeft, {92, 92}, {28, 18}), FaceOf(Tone::Orange)).Object();
  selection.levelBG->SetActive(false);
  selection.petLevel = Label(selection.levelBG, Fill(6), {56, kWhite, 4, LipOf(Tone::Orange)});
  selection.petName = NameLabel(face, TopBand(80, 32, 160), kHeading);
}

// The three boxes and the two gaps between them need 280 + 280 + 332 + 20 = 912 units of width.
// Widening one of them means checking that the card still holds the sum.
void BuildFigures(GameObject& face, PetSelection& selection) {
  constexpr float kHeight = 70;
  GameObject& figures = Row(face, BottomBand(kHeight, 26), 10);
  selection.petStrength = Stat(figures, "power", Sized(280, kHeight));
  selection.petSpeed = Stat(figures, "speed", Sized(280, kHeight));
  selection.petHealth = Stat(figures, "heart", Sized(332, kHeight));
}

void BuildMeasurements(Hub& hub, GameObject& face, PetSelection& selection) {
  constexpr Vec2 kSize{480, 172};
  // Where the panel comes to rest: in the sky between the side buttons, so that it covers none of them.
  constexpr Vec2 kRest{Screen::kWidth / 2, -290};
  const Vec2 topLeft{0, 1};
  // The rail is a point of zero size whose position makes up the difference between kRest and
  // kShown. The panel is anchored to it by its centre, so once the panel's own position reaches
  // kShown, the centre lies at kRest: the middle of the screen's width, 290 below the top of the
  // hud. To move the resting place, change kRest and leave the manager's constants alone.
  GameObject& rail = Group(hub.hud, "MeasurementsRail",
                           {topLeft, topLeft, Vec2(0), kRest - PetMainInformationManager::kShown, Vec2(0)});
  GameObject& panel = Card(rail, {Vec2(0), Vec2(0), Vec2(0.5f), PetMainInformationManager::kParked, kSize});
  panel.name = "PetMainInformationCanvas";
  HoldStillUnderFingerWhileSliding(panel, PetMainInformationManager::kShown);
  // The panel hangs from the hud and not from the face, so it would stay on screen when the face
  // is switched off. This ties its visibility to the face.
  ShowWhile(panel, [&face] { return face.IsActive(); });
  GameObject& lines = Column(panel, Fill(22, 16, 22, 22), 6);
  selection.petWeight = Stat(lines, "weight", High(64));
  selection.petHeight = Stat(lines, "height", High(64));

  PetMainInformationManager& manager = panel.Add<PetMainInformationManager>();
  // The manager sits on the same panel that it is given to move.
  manager.PetMainInformationCanvas = panel;
  IconButton(face, "ButtonInforPetInMain", "info", Tone::Blue,
             At(Alignment::TopRight, Vec2(kTouch), {16, -8}))
      .onClick.Add(manager, &PetMainInformationManager::ButtonInforPetInMain);
}

/// A banner pushes the side buttons down to where the arrows are, which then move closer to the pet.
class GiveWayToSideButtons : public Widget {
 public:
  Ref<RectTransform> hud;

  void Arrange() override {
    const bool isPushedDown = hud->size.y < 0;
    // The band is stretched across its parent and centred, so this size is added to the parent's
    // width and split between both ends, hence the factor 2. Normally the arrows reach kGap beyond
    // the face at either side. When the hud's height offset is negative, they draw in by kTouch +
    // kGap at either side instead.
    RectTransform::Of(Object()).size.x = 2 * (isPushedDown ? -kTouch - kGap : kGap);
  }
};

void BuildArrows(Hub& hub, GameObject& face, PetSelection& selection) {
  // The negative inset lifts the band out of the card: its top lies kTouch + 30 above the face's
  // top edge, and as it is kTouch high, its lower edge ends 30 above the card.
  GameObject& arrows = Group(face, "Arrows", TopBand(kTouch, -kTouch - 30));
  arrows.Add<GiveWayToSideButtons>().hud = RectTransform::Of(hub.hud);
  IconButton(arrows, "ChangePreviousPet", "previous", Tone::Violet, At(Alignment::Left, Vec2(kTouch)))
      .onClick.Add(selection, &PetSelection::ChangePreviousPet);
  IconButton(arrows, "ChangeNextPet", "next", Tone::Violet, At(Alignment::Right, Vec2(kTouch)))
      .onClick.Add(selection, &PetSelection::ChangeNextPet);
}

void BuildPetCard(Hub& hub, PetSelection& selection) {
  // The room left below is for the tutorial pointers.
  GameObject& card = Card(hub.petCardArea, TopBand(214));
  GameObject& face = Group(card, "PetFace");
  BuildNameLine(face, selection);
  BuildFigures(face, selection);
  BuildArrows(hub, face, selection);
  BuildMeasurements(hub, face, selection);
  // A child of the card and not of the face, because the controller gets the two as separate
  // objects. The inset of -28 raises the 60 high pill so that it straddles the card's top edge.
  GameObject& rarity = Pill(card, At(Alignment::Top, {330, 60}, {0, -28}), kInk).Object();
  selection.petRarity = Label(rarity, Fill(), kLight.Sized(40));

  // BuildWebPagePanel later fetches this component from the canvas, so it has to be added before
  // that runs.
  CanvasMainController& controller = hub.canvas.Add<CanvasMainController>();
  controller.petNameText = face;
  controller.rarityHeaderText = rarity;
  controller.adviceText =
      Caption(card, "No pets yet. Tap Catch and take a walk to meet one!", Fill(30), kBody.Sized(50))
          .Object();
}

}  // namespace

void BuildShowcase(Hub& hub) {
  hub.gameManager.Add<PetModelList>().PetModel = PetTemplates(EquipShowcasePet);
  GameObject& group = GameObject::Create(Swipe::kPetGroup);
  PetSelection& selection = group.Add<PetSelection>();
  selection.petSpawnAudioSource = AddSound(group);
  selection.petSpawnAudioClip = art::Sound(art::Sfx::PetSpawn);
  group.Add<Swipe>().swipeRage = kSwipePixels;
  BuildPetCard(hub, selection);

  // Each visit has a time of day of its own.
  DirectionalLightControl& light = group.Add<DirectionalLightControl>();
  light.materialSkyBox = art::StageSkies();
  light.ChangeRandomSkyBox();
}

}  // namespace wyldra::scenes
