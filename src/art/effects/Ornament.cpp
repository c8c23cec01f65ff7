/*
 * Drives the mesh parts of effects. AddTo hangs a child on the effect's object with a renderer and
 * an Ornament, and the Ornament then asks its motion function for a placement on enabling and on
 * each update. The elapsed time is its one piece of changing state, so a motion can be written as
 * a pure function of seconds.
 */
#include "art/effects/Ornament.h"

namespace wyldra::art {

void Ornament::AddTo(GameObject& parent, MeshRef mesh, MaterialRef material, Motion motion) {
  GameObject& child = parent.AddChild("Ornament");
  // The renderer goes first because Place looks it up on the same object.
  child.Add<MeshRenderer>(std::move(mesh), std::move(material));
  child.Add<Ornament>(std::move(motion));
}

void Ornament::OnEnable() {
  // Starting from 0 replays the motion, and placing at once avoids a frame in the old pose.
  seconds = 0;
  Place();
}

void Ornament::Update() {
  seconds += Time::DeltaTime();
  Place();
}

void Ornament::Place() {
  const Placement placement = motion(seconds);
  Object().localPosition = placement.position;
  Object().localRotation = placement.rotation;
  Object().localScale = placement.scale;
  const Ref<MeshRenderer> renderer = Object().Get<MeshRenderer>();
  renderer->tint = placement.tint;
  // Disables the renderer, not the object, so Update keeps running and can show the mesh again. Of
  // the scale just x is tested, so a motion that hides by size must bring x to 0.
  renderer->SetEnabled(placement.tint.a > 0 && placement.scale.x > 0);
}

// One shared material for the solid parts; a part's own colour goes into its renderer's tint.
MaterialRef SolidLook() {
  static const MaterialRef material =
      MakeMaterial({.name = "Effect", .hazy = false, .gloss = 0.5f, .outlineWidth = 0.022f});
  return material;
}

MaterialRef LightLook() {
  static const MaterialRef material = MakeMaterial(
      {.name = "Light", .shading = Shading::Unlit, .transparent = true, .doubleSided = true, .hazy = false});
  return material;
}

}  // namespace wyldra::art
