#include "scenes/catching/PetPointer.h"

#include "platform/graphics/Camera.h"
#include "platform/graphics/Screen.h"
#include "scenes/kit/Kit.h"

namespace wyldra::scenes {

using namespace kit;

namespace {

/// How far from the screen's middle the pointer goes.
constexpr Vec2 kOrbit{340, 400};
/// A pet whose middle is nearer than this to the screen's edge counts as out of view.
constexpr float kEdgePixels = 40;
constexpr float kPetMiddleHeight = 0.7f;

class PetPointer : public Component {
 public:
  Ref<PetCatchController> catcher;
  Ref<GameObject> shown, badge, needle;

  void LateUpdate() override {
    const std::optional<Vec2> way = WayToPet();
    shown->SetActive(way.has_value());
    if (!way) return;
    RectTransform::Of(badge).anchoredPosition = *way * kOrbit;
    needle->localRotation = Euler(0, 0, glm::degrees(std::atan2(way->x, -way->y)));
  }

 private:
  /// The direction on screen in which to turn; nothing when there is no need to.
  std::optional<Vec2> WayToPet() const {
    if (!catcher->petClone || !catcher->isSpawned) return std::nullopt;
    const Camera& camera = Camera::Main();
    const Vec3 pet = catcher->petClone->Position() + kPetMiddleHeight * kUp;
    const Vec3 point = camera.WorldToScreen(pet);
    if (point.z <= 0) return Vec2(std::copysign(1.f, camera.Object().InverseTransformPoint(pet).x), 0);
    if (Rect{Vec2(kEdgePixels), Screen::kSize - kEdgePixels}.Contains(Vec2(point))) return std::nullopt;
    return glm::normalize(Vec2(point) - Screen::kSize / 2.f);
  }
};

}  // namespace

void BuildPetPointer(GameObject& canvas, PetCatchController& catcher) {
  GameObject& holder = Group(canvas, "PetPointerHolder");
  PetPointer& pointer = holder.Add<PetPointer>();
  pointer.catcher = catcher;
  pointer.shown = Group(holder, "PetPointer");
  pointer.shown->SetActive(false);

  pointer.badge = Pill(pointer.shown, Square(150), kInk).Object();
  Pill(pointer.badge, Fill(6), kCream);
  Icon(pointer.badge, "paw", Square(100));
  pointer.needle = Group(pointer.badge, "Needle");
  Sway(Icon(pointer.needle, "arrow", At(Alignment::Center, Vec2(120), {0, -118})).Object(), {0, -24}, 0.6f);
  Notice(pointer.shown, "TurnHint", "phone", "Turn with the arrow keys, or drag with the right mouse button",
         At(Alignment::Bottom, {860, 140}, {0, 630}))
      .SetActive(true);
}

}  // namespace wyldra::scenes
