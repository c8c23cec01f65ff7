#pragma once

namespace wyldra::desktop {

/// The jolt that one step gives a phone: a rise and an equal dip, so that it averages out to plain gravity.
class Stride {
 public:
  void Begin() { phase = 0; }
  void Advance(float seconds);
  /// What the step adds to gravity just now, in g.
  float Jolt() const;
  bool IsStepping() const { return phase < 1; }

 private:
  float phase = 1;
};

}  // namespace wyldra::desktop
