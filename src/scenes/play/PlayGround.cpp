/*
 * Describes the ground and the goal as templates. Each pairs solid boxes, which stop things, with
 * a tagged trigger child that only reports what enters it.
 */
#include "scenes/play/PlayGround.h"

#include "art/items/Items.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "play/PlayNames.h"
#include "play/spawn/ChangePositionGround.h"

namespace wyldra::scenes {
namespace {

constexpr Vec3 kGroundSize{80, 4, 80};
/// How far above the ground an item counts as landed.
constexpr float kLandingMargin = 0.04f;

constexpr float kGoalWidth = 2.6f;
constexpr float kGoalMass = 5000;
/// In units of the goal's width.
constexpr Vec3 kGoalSize{1, 0.6f, 0.4f};
constexpr float kNetThickness = 0.06f;

class SettlesOnFloor : public Component {
  void Awake() override { Object().SetPosition(WithY(Object().Position(), 0)); }
};

BoxCollider& AddBox(GameObject& object, Vec3 size, Vec3 center) {
  BoxCollider& box = object.Add<BoxCollider>();
  box.size = size;
  box.center = center;
  return box;
}

void AddTrigger(GameObject& parent, const char* tag, Vec3 size, Vec3 center) {
  GameObject& trigger = parent.AddChild(tag);
  trigger.tag = tag;
  AddBox(trigger, size, center).isTrigger = true;
}

}  // namespace

Template Ground() {
  return {"Ground", [](GameObject& ground) {
            ground.tag = PlayTag::kGround;
            ground.Add<SettlesOnFloor>();
            ground.Add<ChangePositionGround>();
            // Half the thickness down, at -2, so that the box's top lies at the object's own
            // height. The trigger is the same box raised by 0.04, and only that much of it stands
            // out above the solid one.
            const Vec3 center = -kGroundSize.y / 2 * kUp;
            AddBox(ground, kGroundSize, center);
            AddTrigger(ground, PlayTag::kLanding, kGroundSize, center + kLandingMargin * kUp);
          }};
}

Template Goal() {
  return {"Goal", [](GameObject& goal) {
            goal.tag = PlayTag::kGoal;
            Rigidbody& body = goal.Add<Rigidbody>();
            // So heavy that a ball hardly shifts it, and with its rotation frozen it cannot tip
            // over.
            body.mass = kGoalMass;
            body.freezeRotation = true;

            GameObject& frame = goal.AddChild("Frame");
            frame.localScale = Vec3(kGoalWidth);
            frame.localRotation = Euler(0, -90, 0);
            art::AddItemModel(frame, "Goal");
            // The frame's scale of 2.6 makes the goal 2.6 wide, 1.56 high and 1.04 deep. The boxes
            // close the back and the sides, while the front and the top stay open.
            const Vec3 half = kGoalSize / 2.f;
            AddBox(frame, {kGoalSize.x, kGoalSize.y, kNetThickness}, {0, half.y, -half.z});
            for (const float side : {-half.x, half.x})
              AddBox(frame, {kNetThickness, kGoalSize.y, kGoalSize.z}, {side, half.y, 0});
            // Reaches 0.35 to either side, well inside the side nets at 0.5, so touching a net
            // from outside does not count.
            AddTrigger(frame, PlayTag::kGoalMouth, {0.7f, 0.4f, 0.2f}, {0, 0.2f, 0});
          }};
}

}  // namespace wyldra::scenes
