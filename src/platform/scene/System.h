#pragma once

namespace wyldra {

/// A part of the platform that works on every frame: input, UI, physics, HTTP and the like. Within a hook,
/// systems run in the order in which the runtime got them.
class System {
 public:
  virtual ~System() = default;

  /// The input phase, before any component steps.
  virtual void BeginFrame() {}
  /// After the components' FixedUpdate, once per physics step.
  virtual void FixedStep() {}
  /// After the last physics step of the frame, before the components' Update.
  virtual void BeforeUpdate() {}
  /// After frame steps, timed calls and routines, before the components' LateUpdate.
  virtual void AfterUpdate() {}
  /// Just before drawing, whether or not this frame is drawn.
  virtual void BeforeDraw() {}
  /// After destruction and any scene load.
  virtual void EndFrame() {}
};

}  // namespace wyldra
