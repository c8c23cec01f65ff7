/*
 * Floats an item's gains up one after another. PowerFloating starts a chain in which each step
 * shows its gain and schedules the next, ending with experience. The item in use is read at each
 * step, not once at the start.
 */
#include "play/pet/FloatingText.h"

#include "platform/input/Input.h"
#include "play/items/ItemUsing.h"

namespace wyldra {
namespace {

constexpr float kStepSeconds = 0.25f;
constexpr float kLifeSeconds = 2;
constexpr float kLevelUpDelaySeconds = 4;

const ItemUsing& Item() { return ItemUsing::instance; }

}  // namespace

void FloatingText::Update() {
  if (Input::WasPressed(Key::V)) LevelUpFloating();
}

void FloatingText::LevelFloatingTextInvoke() { Invoke(&FloatingText::LevelUpFloating, kLevelUpDelaySeconds); }

void FloatingText::PowerFloating() { ShowGain(kPower, Item().power, &FloatingText::SpeedFloating); }
void FloatingText::SpeedFloating() { ShowGain(kSpeed, Item().speed, &FloatingText::HieghtFloating); }
void FloatingText::HieghtFloating() { ShowGain(kHeight, Item().hieght, &FloatingText::WieghFloating); }
void FloatingText::WieghFloating() { ShowGain(kWeight, Item().wiegh, &FloatingText::HealthFloating); }
void FloatingText::HealthFloating() { ShowGain(kHealth, Item().health, &FloatingText::ExpFloating); }
void FloatingText::ExpFloating() { ShowGain(kExperience, Item().exp, nullptr); }

void FloatingText::ShowGain(Kind kind, const std::string& gain, void (FloatingText::*next)()) {
  if (gain != "0") Show(kind, Object().Rotation());
  // A zero gain shows nothing but still takes its step, so experience comes 1.25 seconds after
  // power whatever the item gives.
  if (next) Invoke(next, kStepSeconds);
}

void FloatingText::Show(Kind kind, Quat rotation) {
  // Each text outlives the whole chain, so early gains are still visible when the last appears.
  Destroy(Instantiate(floatingText[kind], Object().Position(), rotation), kLifeSeconds);
}

}  // namespace wyldra
