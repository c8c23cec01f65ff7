#pragma once

#include "platform/math/Math.h"
#include "platform/ui/Alignment.h"

namespace wyldra::kit {

inline constexpr Color kInk = Color::Hex(0x3b2a4d);
inline constexpr Color kSoftInk = Color::Hex(0x6b5a7d);
inline constexpr Color kCream = Color::Hex(0xfff8ea);
inline constexpr Color kSand = Color::Hex(0xf6e7c6);
inline constexpr Color kTan = Color::Hex(0xe8cf9c);
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kLime = Color::Hex(0x8be05a);
inline constexpr Color kYellow = Color::Hex(0xffd84a);

/// Green confirms, red refuses or leaves, violet titles.
enum class Tone { Green, Blue, Orange, Red, Violet, Cream };

Color FaceOf(Tone tone);
/// The darker colour of a button's lip and of its text's outline.
Color LipOf(Tone tone);

/// The smallest side of anything that a finger must hit.
inline constexpr float kTouch = 120;
inline constexpr float kMargin = 32;
inline constexpr float kGap = 20;

/// What lies above what. Within a layer, what is built later lies on top. A popup dims and blocks whatever
/// lies beneath its own layer. So a hint stands just over what it points at, and a notice that goes with a
/// screen just over that screen's layer (`LiftedOver`): a popup that opens over that screen covers both.
/// `Notice` is for what must stand over every popup, such as the server's own notices.
enum class Layer { Hud = 0, Sheet = 10, TopSheet = 14, Popup = 20, TopPopup = 30, Notice = 40, Message = 50 };

struct TextStyle {
  float size = 40;
  Color color = kInk;
  float outlineWidth = 0;
  Color outlineColor = kInk;
  Alignment alignment = Alignment::Center;

  constexpr TextStyle Sized(float value) const {
    return {value, color, outlineWidth, outlineColor, alignment};
  }
  constexpr TextStyle Colored(Color value) const {
    return {size, value, outlineWidth, outlineColor, alignment};
  }
  constexpr TextStyle Aligned(Alignment value) const {
    return {size, color, outlineWidth, outlineColor, value};
  }
  constexpr TextStyle Left() const { return Aligned(Alignment::Left); }
  constexpr TextStyle Right() const { return Aligned(Alignment::Right); }
};

inline constexpr TextStyle kHeading{.size = 62};
inline constexpr TextStyle kBody{.size = 42};
inline constexpr TextStyle kSmall{.size = 34};
inline constexpr TextStyle kNote{.size = 34, .color = kSoftInk};
/// On dark pills.
inline constexpr TextStyle kLight{.size = 42, .color = kWhite};
/// Over the world or any other busy picture.
inline constexpr TextStyle kOutlined{.size = 42, .color = kWhite, .outlineWidth = 5};

}  // namespace wyldra::kit
