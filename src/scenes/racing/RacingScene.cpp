/*
 * Builds the arena with three pets that run laps, under a title and an exit button. Each pet gets
 * a RunLaps component, which works out its place from the clock alone, so the gaps between the
 * pets stay the same.
 */
#include "scenes/racing/RacingScene.h"

#include <cmath>

#include "art/pets/Pets.h"
#include "core/helpers/ElementLook.h"
#include "platform/animation/Animation.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "scenes/common/SceneFrame.h"
#include "scenes/common/Stage.h"

namespace wyldra::scenes {

using namespace kit;

namespace {

struct Racer {
  const char* species;
  const char* element;
  // A share of a lap: 0.33 puts the Cat 2.97 seconds ahead of the Dog on a lap of 9 seconds.
  float lapsAhead;
};
constexpr std::array kRacers{Racer{"Dog", "Earth", 0}, Racer{"Cat", "Water", 0.33f},
                             Racer{"Deer", "Wood", 0.66f}};

class RunLaps : public Component {
 public:
  float lapsAhead = 0;

  void Update() override {
    Object().localPosition = PlaceAt(Time::Now());
    // Looking at the place of a tenth of a second later turns the pet along the curve.
    Object().LookAt(PlaceAt(Time::Now() + 0.1));
  }

 private:
  Vec3 PlaceAt(double seconds) const {
    constexpr double kLapSeconds = 9;
    const double angle = 2 * kPi * (seconds / kLapSeconds + lapsAhead);
    // An ellipse around z 11, from 5.5 to 16.5 in depth and 1.3 to either side. With no head
    // start, a pet is at (1.3, 0, 11) at second 0 and at (0, 0, 16.5) at 2.25.
    return {1.3 * std::cos(angle), 0, 11 + 5.5 * std::sin(angle)};
  }
};

}  // namespace

void BuildRacingScene() {
  BuildWorld(art::Place::Arena);
  for (const Racer& racer : kRacers) {
    GameObject& pet = GameObject::Create(racer.species);
    const art::DressedPet look = art::DressPet(pet, racer.species, "Rare");
    WearElementTexture(*look.body, art::PetElementTextures(), racer.element);
    look.animation->defaultClip = "Run";
    pet.Add<RunLaps>().lapsAhead = racer.lapsAhead;
  }

  const PlayerScene scene = BuildPlayerScene();
  Ribbon(scene.hud, "Race track", At(Alignment::Top, {600, 132}, {0, kMargin}));
  scene.ExitButton("GoToLoadingScene")
      .onClick.Add(scene.transition, &TransitionBetwenScenes::GoToLoadingScene);
}

}  // namespace wyldra::scenes
