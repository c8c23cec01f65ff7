/*
 * Builds a pet's skeleton and animation clips from a Figure. Each clip is a function that works
 * out a pose from the Poser's phase and keeps no state of its own between calls. kMoves pairs
 * these functions with names and lengths, and MakePetClips wraps each in a callback that first
 * tilts the head and tail. kLinks fixes the bone order and parents, on which the poses rely: a
 * child turns with its parent, so many of them turn the head or legs back against the body.
 */
#include "art/pets/Clips.h"

#include <cmath>

#include "art/pets/Poser.h"

namespace wyldra::art {
namespace {

constexpr float kChinUpDegrees = 4;  // Cameras look down on pets, and a lowered face seems to scowl.

// Head and ears are offset by 0.2 and 0.25 of a wave, so the parts don't move in lockstep. The
// turns scale with the stretch: at a depth of 0.022 the head nods by up to 1.32 degrees and the
// ears by 2.64.
void Breathe(Poser& p, float breaths, float depth) {
  p.Stretch(kRoot, depth * p.Wave(breaths));
  p.Turn(kHead, 60 * depth * p.Wave(breaths, 0.2f));
  p.TurnPair(kEar, 0, 0, 120 * depth * p.Wave(breaths, 0.25f));
}

// `at` is in phase, not seconds, so a blink lasts longer in a longer clip: about 0.25 s of Idle's
// 4.5 s, but 0.19 s of Stand's 3.4 s.
void Blink(Poser& p, float at) { p.Eyes(kShutEyes, p.Hold(at, at + 0.055f)); }

void Wag(Poser& p, float cycles, float degrees) {
  p.Turn(kTail, 0, degrees * p.Wave(cycles), -0.6f * degrees * p.Wave(cycles));
}

// Wings and the arms of upright pets, out to the sides.
void Spread(Poser& p, float degrees) {
  p.TurnPair(kWing, 0, 0, degrees * 0.65f);
  if (!p.OnAllFours()) p.TurnPair(kArm, 0, 0, degrees * 0.7f);
}

void Fly(Poser& p, float beats, float lean) {
  p.Move(kRoot, {0, 0.22f + 0.06f * p.Wave(beats, 0.4f), 0});
  p.Turn(kBody, lean);
  // The head hangs off the body, so it turns back 70% of the lean to keep the face up: of Run's 28
  // degrees, 8.4 are left.
  p.Turn(kHead, -lean * 0.7f);
  p.TurnPair(kWing, 0, 12 * p.Wave(beats, 0.25f), 34 * p.Wave(beats) - 6);
  p.TurnPair(kLeg, 25 + 10 * p.Wave(beats, 0.6f));
  p.TurnPair(kEar, -lean * 0.5f, 0, 6 * p.Wave(beats, 0.6f));
}

// Looks about, cocks its head, and gives a happy wiggle.
void Idle(Poser& p) {
  Breathe(p, 3, 0.022f);
  // The two holds overlap from 0.3 to 0.32, so the head swings from one side to the other without
  // resting in the middle.
  const float glance = p.Hold(0.04f, 0.32f) - p.Hold(0.3f, 0.58f);
  p.Turn(kHead, 0, 17 * glance, -8 * glance);
  p.Turn(kEar, 0, 0, -16 * p.Arc(0.12f, 0.17f));
  p.Turn(kLeftEar, 0, 0, 16 * p.Arc(0.42f, 0.47f));
  const float joy = p.Hold(0.66f, 0.92f);
  p.Turn(kBody, 0, 6 * joy * p.Wave(8));
  p.Turn(kHead, -5 * joy, 0, 7 * joy * p.Wave(8, 0.2f));
  p.Eyes(kHappyEyes, p.Ramp(0.7f, 0.72f) - p.Ramp(0.86f, 0.88f));
  p.OpenMouth(joy);
  Spread(p, 4 * p.Wave(3) + joy * (20 + 14 * p.Wave(12)));
  Wag(p, 8, 12 + 12 * joy);
  Blink(p, 0.28f);
}

void Stand(Poser& p) {
  Breathe(p, 2, 0.028f);
  p.Turn(kHead, 0, 0, 3.5f * p.Wave());
  p.Turn(kSnout, p.OnAllFours() ? 6 * p.Wave(2) : 0);
  Spread(p, 6 * p.Wave(2, 0.15f));
  Wag(p, 2, 14);
  Blink(p, 0.6f);
}

void Walk(Poser& p) {
  Wag(p, 1, 18);
  // Flyers leave here with the wag already applied; the steps below are for pets that walk.
  if (p.plan == BodyPlan::Flying) return Fly(p, 2, 8);
  const float waddle = p.OnAllFours() ? 3 : 9;
  p.Move(kRoot, {0, 0.025f + 0.05f * std::abs(p.Wave(1, 0.25f)), 0});
  p.Stretch(kRoot, 0.03f * p.Wave(2, 0.75f));
  p.Turn(kRoot, 0, 0, waddle * p.Wave(1, 0.25f));
  // The head inherits the root's roll through the body and takes back 70% of it, with a slight
  // lag: 6.3 of an upright pet's 9 degrees.
  p.Turn(kHead, 3 * p.Wave(2), 0, -waddle * 0.7f * p.Wave(1, 0.3f));
  p.Stride(kLeg, 30 * p.Wave());
  p.Stride(kArm, -30 * p.Wave());
  p.TurnPair(kEar, 0, 0, 7 * p.Wave(2, 0.1f));
  Spread(p, 12 + 8 * p.Wave(2));
}

void Run(Poser& p) {
  p.OpenMouth(0.8f);
  if (p.plan == BodyPlan::Flying) return Fly(p, 2, 28);
  p.TurnPair(kEar, -18, 0, 12 * p.Wave(1, 0.2f));
  p.Turn(kTail, -12 + 16 * p.Wave(1, 0.3f));
  // A four-legged pet gallops: both arms swing together, both legs swing together against them,
  // and there is one leap per cycle. The others stride below, with two hops per cycle.
  if (p.OnAllFours()) {
    p.Move(kRoot, {0, 0.22f * p.Arc(0, 0.8f), 0});
    p.Stretch(kRoot, 0.08f * p.Wave(1, 0.05f));
    p.Turn(kBody, -13 * p.Wave(1, -0.12f));
    p.Turn(kHead, 9 * p.Wave(1, -0.05f));
    p.TurnPair(kArm, -48 * p.Wave(1, 0.1f));
    p.TurnPair(kLeg, 48 * p.Wave(1, 0.05f));
    return;
  }
  p.Move(kRoot, {0, 0.04f + 0.16f * std::abs(p.Wave()), 0});
  p.Stretch(kRoot, 0.06f * p.Wave(2, 0.2f));
  p.Turn(kBody, 15, 9 * p.Wave(), 6 * p.Wave(1, 0.25f));
  p.Turn(kHead, -11, -7 * p.Wave());
  p.Stride(kLeg, 52 * p.Wave());
  p.Stride(kArm, -50 * p.Wave());
  Spread(p, 28 + 22 * p.Wave(2));
}

// Winds up and pounces head first.
void Attack(Poser& p) {
  const float crouch = p.Hold(0, 0.42f);
  // The lunge sets in at 0.33, before the crouch is over at 0.42, so that one flows into the
  // other. It is spent by 0.95, which brings the root back to where it started.
  const float lunge = p.Ramp(0.33f, 0.48f) - p.Ramp(0.58f, 0.95f);
  p.Move(kRoot, {0, 0.2f * p.Arc(0.33f, 0.62f), 0.42f * lunge - 0.14f * crouch});
  p.Stretch(kRoot, 0.1f * p.Arc(0.35f, 0.6f) - 0.17f * crouch - 0.12f * p.Arc(0.6f, 0.8f));
  p.Turn(kBody, 17 * lunge - 7 * crouch);
  p.Turn(kHead, 12 * crouch - 6 * lunge);
  p.TurnPair(kArm, -68 * lunge);
  p.TurnPair(kLeg, 35 * lunge);
  p.TurnPair(kEar, -24 * lunge);
  p.TurnPair(kWing, 0, 25 * crouch - 35 * lunge, 30 * lunge);
  p.OpenMouth(lunge);
  Wag(p, 4, 22 * crouch);
}

// Rears up and boxes the air.
void AttackStand(Poser& p) {
  const float rear = p.OnAllFours() ? 40 : 7;
  p.Move(kRoot, {0, 0.1f * std::abs(p.Wave()) + (p.OnAllFours() ? 0.1f : 0), 0});
  p.Stretch(kRoot, 0.06f * p.Wave(2, 0.2f));
  p.Turn(kBody, -rear, 15 * p.Wave());
  p.Turn(kHead, rear * 0.85f, -11 * p.Wave());
  // The legs hang off the body, so the same angle with the opposite sign cancels its backward
  // pitch and keeps them upright.
  p.TurnPair(kLeg, rear);
  p.Turn(kTail, rear * 0.7f);
  p.TurnPair(kArm, p.OnAllFours() ? -35 : -60);
  p.Stride(kArm, 38 * p.Wave());
  p.TurnPair(kWing, 0, -15, 22 + 26 * p.Wave(2));
  p.OpenMouth(0.7f + 0.3f * p.Wave(2));
  Wag(p, 2, 16);
}

void Eat(Poser& p) {
  const float bow = 0.8f + 0.2f * p.Wave();
  const float chew = 0.5f + 0.5f * p.Wave(4);
  p.Move(kBody, {0, -0.04f, 0});
  p.Turn(kBody, 14 * bow);
  p.Turn(kHead, 7 * bow + 6 * chew, 0, 4 * p.Wave());
  p.Stretch(kHead, -0.06f * chew);
  p.TurnPair(kArm, p.OnAllFours() ? -36 * bow : -55, p.OnAllFours() ? 0 : -25);
  // Cancels the body's bow, so that the legs stay upright while the pet leans to its food.
  p.TurnPair(kLeg, -14 * bow);
  p.TurnPair(kEar, 0, 0, -8 * chew);
  p.TurnPair(kWing, 0, -12, 12 * chew);
  p.Eyes(kHappyEyes);
  p.OpenMouth(1 - chew);
  Wag(p, 4, 24);
}

// Asleep from start to end, so that it can loop or stop anywhere; the cross-fade does the lying down.
void Sleep(Poser& p) {
  Breathe(p, 2, 0.035f);
  p.Eyes(kShutEyes);
  p.TurnPair(kEar, 8, 0, -18);
  p.Turn(kTail, -8, -22 + 4 * p.Wave(2));
  if (p.OnAllFours()) {
    p.Move(kBody, {0, -0.22f, 0});
    p.TurnPair(kArm, -78, 12);
    p.TurnPair(kLeg, -75, 38);
    p.Move(kHead, {0, -0.08f, 0.06f});
    p.Turn(kHead, 0, 0, 14);
    return;
  }
  p.Move(kBody, {0, -0.1f, 0});
  p.Stretch(kRoot, -0.08f);
  p.Turn(kBody, -4, 0, 4);
  p.Turn(kHead, 6, 0, 13);
  p.TurnPair(kLeg, -68, 22);
  for (const Joint leg : {kLeg, kLeftLeg}) p.Move(leg, {0, 0.02f, 0.14f});
  p.TurnPair(kWing, 0, p.plan == BodyPlan::Flying ? -48 : 0, -14);
}

// A quick hop with everything flung out. A battle shows only its first 0.2 to 0.5 s, so it takes off at once.
void Surprise(Poser& p) {
  const float air = p.Arc(0.1f, 0.74f);
  // The landing squash sets in at 0.7, before the hop ends at 0.74, so the two blend. Takeoff, at
  // 0.1 of 0.62 s, comes after about 0.06 s.
  const float squash = p.Arc(0, 0.16f) + p.Arc(0.7f, 1);
  p.Move(kRoot, {0, 0.42f * air, 0});
  p.Stretch(kRoot, 0.17f * p.Arc(0.12f, 0.56f) - 0.2f * squash);
  p.Turn(kBody, -10 * air);
  p.TurnPair(kArm, -40 * air, 0, 20 * air);
  p.TurnPair(kLeg, 26 * air, 0, 20 * air);
  p.TurnPair(kEar, 0, 0, 14 * p.Arc(0.35f, 0.8f) - 20 * squash);
  p.Turn(kTail, 20 * air - 14 * squash);

  p.OpenMouth(p.Hold(0.05f, 0.95f));
  Spread(p, 52 * air);
}

// Reels, keels over with a bounce, and stays down.
void Die(Poser& p) {
  const float reel = p.Hold(0, 0.5f);
  // Unlike the lunge in Attack, this ramp is not taken back, so the clip ends with the pet lying
  // down.
  const float down = p.Ramp(0.36f, 0.64f);
  p.Eyes(kDizzyEyes, p.Ramp(0, 0.08f));
  p.OpenMouth(0.7f * p.Ramp(0, 0.1f));
  p.Turn(kHead, 12 * reel * p.Wave(4), 0, 15 * reel * p.Wave(4, 0.25f));
  p.Turn(kBody, 0, 0, 8 * reel * p.Wave(4, 0.15f));
  p.Move(kRoot, {0, 0.22f * p.Arc(0.34f, 0.64f) + 0.09f * p.Arc(0.64f, 0.82f), 0});
  p.Stretch(kBody, -0.1f * p.Arc(0.6f, 0.74f));
  p.Stride(kLeg, 24 * p.Arc(0.64f, 1) * p.Wave(8));
  if (p.OnAllFours()) {
    p.Turn(kRoot, 0, 0, 84 * down);
    // The root turns about the origin, at ground level, so the roll alone would throw the body off
    // to one side and partly into the ground. This shift grows with `down` to bring it back and
    // up.
    p.Move(kRoot, Vec3(0.65f, 0.26f, 0) * down);
    p.Turn(kHead, 0, 0, -36 * down);
    p.Move(kHead, {0, 0.04f * down, 0});
    p.Turn(kLeftEar, 0, -35 * down, -12 * down);
    p.Turn(kArm, -25 * down, 0, 24 * down);
    p.Turn(kLeg, 20 * down, 0, 24 * down);
    return;
  }
  p.Turn(kRoot, 82 * down, 0, 0);
  p.Move(kRoot, Vec3(0, 0.3f, -0.6f) * down);
  p.Turn(kHead, -72 * down, 0, 10 * down);
  p.Move(kHead, Vec3(0, 0.2f, 0.15f) * down);
  p.TurnPair(kLeg, 25 * down, 0, 24 * down);
  p.Turn(kTail, -40 * down);
  p.TurnPair(kWing, 0, -24 * down);
  Spread(p, 35 * down);
}

struct Move {
  const char* name;
  float seconds;
  void (*pose)(Poser&);
};
constexpr Move kMoves[] = {
    {"Idle", 4.5f, Idle}, {"Stand", 3.4f, Stand},   {"Walk", 0.7f, Walk},
    {"Run", 0.46f, Run},  {"Attack", 0.9f, Attack}, {"AttackStand", 0.7f, AttackStand},
    {"Eat", 1.4f, Eat},   {"Sleep", 4.4f, Sleep},   {"Surprise", 0.62f, Surprise},
    {"Die", 1.1f, Die},
};

// `parent` is an index into kLinks and comes before its children; -1 marks the root.
struct Link {
  const char* name;
  int parent;
};
// In the order of Joint.
constexpr std::array<Link, kJointCount> kLinks{{
    {"Root", -1},
    {"Body", kRoot},
    {"Head", kBody},
    {"Tail", kBody},
    {"Snout", kHead},
    {"RightEar", kHead},
    {"LeftEar", kHead},
    {"RightArm", kBody},
    {"LeftArm", kBody},
    {"RightLeg", kBody},
    {"LeftLeg", kBody},
    {"RightWing", kBody},
    {"LeftWing", kBody},
    {"OpenEyes", kHead},
    {"ShutEyes", kHead},
    {"HappyEyes", kHead},
    {"DizzyEyes", kHead},
    {"OpenMouth", kHead},
}};

}  // namespace

SkeletonRef MakePetSkeleton(const Figure& figure) {
  auto skeleton = std::make_shared<Skeleton>();
  for (const auto& [name, parent] : kLinks) {
    // The size before the push is this bone's index and so its Joint, which is why kLinks must
    // keep the enum's order. Pivots are in the figure's unscaled space, hence the factor.
    skeleton->bones.push_back({name, parent, figure.Pivot(Joint(skeleton->bones.size())) * figure.scale});
  }
  return skeleton;
}

std::vector<AnimationClipRef> MakePetClips(const Figure& figure) {
  std::vector<AnimationClipRef> clips;
  for (const Move& move : kMoves) {
    // `move` can be held by reference because kMoves lasts as long as the program. The figure may
    // be gone when the clip plays, so the values needed from it are copied.
    const auto animate = [&move, plan = figure.plan, scale = figure.scale, lean = figure.tailLean](
                             float phase, Pose& pose) {
      Poser poser(pose, phase, plan, scale);
      // Spreads the lean over three axes: a tailLean of 40 turns the tail by -10, -30 and -22
      // degrees. It comes before the move, so each clip builds on it.
      poser.Turn(kTail, -0.25f * lean, -0.75f * lean, -0.55f * lean);
      poser.Turn(kHead, -kChinUpDegrees);
      move.pose(poser);
    };
    clips.push_back(MakeClip({move.name, move.seconds, animate}));
  }
  return clips;
}

}  // namespace wyldra::art
