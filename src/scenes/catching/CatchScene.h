#pragma once

#include <vector>

#include "catching/encounter/PetCatchController.h"
#include "catching/panels/PetCatchCanvasManager.h"
#include "catching/rings/RingCount.h"
#include "scenes/common/SceneFrame.h"

namespace wyldra::scenes {

void BuildCatchScene();

/// What the files of the catch scene share.
struct CatchScene : PlayerScene {
  PetCatchController& catcher;
  PetCatchCanvasManager& panels;
  RingCount& rings;
};

/// The cameras, the ground and the surroundings of both modes.
void BuildCatchGrounds(const CatchScene& scene);
void BuildCatchHud(const CatchScene& scene);
/// The tutorial, the banners and the notices.
void BuildCatchHints(const CatchScene& scene);
void BuildCatchPopups(const CatchScene& scene);
/// The banner, the rewarded adverts and the out-of-rings offer.
void BuildRingShop(const CatchScene& scene);

/// Where a ring is held, from the player's eye.
inline constexpr Vec3 kRingInHand{0, -0.7f, 1.2f};
Template RingTemplate(AudioSource& throwSource);
std::vector<Template> WildPetTemplates();

}  // namespace wyldra::scenes
