#pragma once

#include "art/pets/Figure.h"

// Features that several species share, and the species themselves.
namespace wyldra::art::species {

inline constexpr auto& Limb = Blob::Limb;
inline Blob Ball(Vec3 centre, float radius) { return Blob::Ball(centre, radius); }
inline Blob Oval(Vec3 centre, Vec3 radii) { return Blob::Ball(centre, radii); }

inline constexpr uint32_t kIvory = 0xfff6e0;

template <typename Piece>
void Add(std::vector<Piece>& pieces, std::initializer_list<std::type_identity_t<Piece>> more) {
  pieces.insert(pieces.end(), more);
}

struct Build {
  float girth = 0.29f;
  float legRadius = 0.115f;
  Tone paws = Tone::Light;
  float sockHeight = 0.15f;
};
// A torso on four legs, with a light bib.
Figure FourLegged(const Build& build);
// A pear-shaped torso with a light belly and no limbs yet.
Figure Upright(float girth);

// A big round head with chubby cheeks, around `figure.skull`.
void AddHead(Figure& figure, Vec3 radii = {0.49f, 0.43f, 0.43f});
void AddPointedEars(Figure& figure, Vec3 base, float width, Vec3 tip, Tone inside);
void AddRoundEars(Figure& figure, Vec3 centre, float radius, Tone inside);
// A dark button with a shine.
void AddNose(Figure& figure, Vec3 centre, float width, Paint paint = kInk);
void AddWhiskers(Figure& figure);
// Short arms and stumpy legs with light soles, for upright pets.
void AddStubbyLimbs(Figure& figure, float girth, float thickness);
void AddWebbedFeet(Figure& figure, Paint paint);
// A membrane stretched between fingers that fan out from a wrist; `span` is how far it reaches.
void AddLeatherWings(Figure& figure, Vec3 shoulder, Vec3 span, Paint membrane);

Figure Dog();
Figure Elephant();
Figure Raccoon();
Figure Fox();
Figure WildBoar();
Figure Deer();
Figure Cat();
Figure Dragon();
Figure Penguin();
Figure Bear();
Figure Bat();
Figure Duck();

}  // namespace wyldra::art::species
