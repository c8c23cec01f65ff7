#pragma once

#include <vector>

#include "art/effects/Effects.h"
#include "platform/scene/GameObject.h"

namespace wyldra::scenes {

// The templates of all that appears on the battlefield.

std::vector<Template> FighterTemplates();
std::vector<Template> ShotTemplates();
/// A power shot is made without rotation, so its picture is turned to face the way it will fly.
std::vector<Template> PowerShotTemplates(Quat facing);
Template ShieldTemplate(art::ShieldSide side);
Template HealthBarTemplate(Color color);

}  // namespace wyldra::scenes
