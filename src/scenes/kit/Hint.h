#pragma once

#include <string>

#include "scenes/kit/Pieces.h"

// Tutorial hints and passing notices. All start hidden, and none takes a touch.
namespace wyldra::kit {

enum class Side { Above, Below };

/// A hand that points at `target` from one side, with a bubble of text. It moves and hides with the target.
GameObject& PointAt(GameObject& target, std::string name, const std::string& key, Side side = Side::Above);

/// For little headroom: a hand above `target`, with a low bubble to its left or right.
GameObject& PointAtLow(GameObject& target, std::string name, const std::string& key, Alignment bubbleSide,
                       float bubbleWidth);

/// For a hint that may stay long on the right edge: a hand below `target`, with the bubble to its left.
GameObject& PointAtBeside(GameObject& target, std::string name, const std::string& key);

enum class Gesture { Tap, SwipeUp, SwipeDown, SwipeSideways };

/// A bubble of text in `box`, with a hand beneath it that acts the gesture out. An upward or downward
/// swipe is shown `swipeX` to the right of the bubble's middle.
GameObject& ShowGesture(GameObject& parent, std::string name, const std::string& key, Gesture gesture,
                        const Box& box = At(Alignment::Center, {860, 170}, {0, -60}), float swipeX = 150);

/// A bubble with an icon and a text.
GameObject& Notice(GameObject& parent, std::string name, const std::string& icon, const std::string& key,
                   const Box& box);

}  // namespace wyldra::kit
