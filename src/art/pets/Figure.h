#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "art/modelling/Blob.h"
#include "art/pets/Joint.h"
#include "art/pets/Palette.h"

namespace wyldra::art {

// The recipe for a species. Only the right half is written down: whatever lies off the plane x = 0 is
// mirrored. A bone turns where the first piece on it begins.
struct Figure {
  // Melted into the skin.
  struct Lump {
    Joint joint;
    Blob blob;
    float blend = 0.08f;
  };
  // Colours the skin that lies inside the blob, over earlier markings.
  struct Marking {
    Tone tone;
    Blob blob;
    bool frontOnly = false;
  };
  // An oval laid on the nearest skin, for marks too fine to be markings.
  struct Spot {
    Paint paint;
    Vec3 near;
    Vec2 radii;
    float tiltDegrees = 0;
  };
  // Beads, horns and fins are separate pieces, which stay sharp however thin they are.
  struct Bead {
    Joint joint;
    Paint paint;
    Vec3 centre, radii;
  };
  struct Horn {
    Joint joint;
    Paint paint;
    Vec3 base, bend, tip;  // It leans towards `bend` without touching it.
    float baseRadius, tipRadius;
    // A point in the membrane that it carries, if any. The side that faces the membrane has no outline.
    std::optional<Vec3> web;
  };
  struct Fin {
    Joint joint;
    Paint paint;
    Vec3 hub;  // The whole rim must be in sight of it.
    std::vector<Vec3> rim;
    float thickness = 0.06f;
  };

  enum class Mouth { Muzzle, Smile, Bill };
  // As seen from the front.
  struct Face {
    Vec2 eye{0.24f, 1.11f};
    Vec2 eyeRadii{0.105f, 0.13f};
    Mouth mouth = Mouth::Muzzle;
    float mouthHeight = 0.93f;
  };

  BodyPlan plan = BodyPlan::FourLegged;
  float scale = 1;  // Applied last, to everything.
  Vec3 skull{0, 1.1f, 0.2f};
  Vec3 torso{0, 0.5f, -0.1f};
  Vec3 neck{0, 0.68f, 0.1f};
  float neckRadius = 0.3f;
  Vec3 crown{0, 1.53f, 0.22f};  // Where one would sit.
  float tailLean = 0;  // Degrees by which it carries its tail to the right, where it shows from the front.
  Face face;
  std::vector<Lump> lumps;
  std::vector<Marking> markings;
  std::vector<Spot> spots;
  std::vector<Bead> beads;
  std::vector<Horn> horns;
  std::vector<Fin> fins;

  Vec3 Pivot(Joint joint) const;
  // Of the bare animal, before scaling.
  float Height() const;
};

}  // namespace wyldra::art
