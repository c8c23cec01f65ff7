#pragma once

#include <optional>

#include "desktop/phone/Stride.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Event.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

namespace wyldra::desktop {

/// The handset that the game runs on: how it is carried and held, and whether the game is in front.
class Phone : public System {
 public:
  explicit Phone(Runtime& runtime);

  /// A touch on the home screen returns to the game.
  void TouchDown(Vec2 position);
  void TouchMove(Vec2 position) { input.TouchMove(position); }
  void TouchUp(Vec2 position) { input.TouchUp(position); }

  /// Takes that many more steps, one after another.
  void Walk(int steps) { stepsToTake += steps; }
  bool IsWalking() const { return stepsToTake > 0 || stride.IsStepping(); }
  /// By degrees to the right and upwards.
  void Turn(Vec2 degrees);
  void FaceForward() { Turn(-heading); }

  /// Sends the game to the background, where its frames stop, or brings it back.
  void SetPaused(bool value);
  bool IsPaused() const { return paused; }

  void BeginFrame() override;

  /// For the phone's own services.
  Event<bool> onPaused;
  /// The network and camera tracking are switched here.
  InputSystem& input;
  /// Walks on for as long as this is set.
  bool keepWalking = false;
  /// Degrees per second, as `Turn` takes them.
  Vec2 turnRate{0};
  /// A real accelerometer's reading in g, to which the simulated steps are added.
  std::optional<Vec3> sensedAcceleration;

 private:
  Runtime& runtime;
  Stride stride;
  int stepsToTake = 0;
  Vec2 heading{0};
  bool paused = false;
  Ref<GameObject> homeScreen;
};

}  // namespace wyldra::desktop
