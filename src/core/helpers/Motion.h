#pragma once

#include "platform/scene/GameObject.h"

namespace wyldra {

/// How popups and panels come and go.
namespace Motion {

inline constexpr float kOpenSeconds = 0.3f;
inline constexpr float kCloseSeconds = 0.6f;
inline constexpr float kQuickCloseSeconds = 0.4f;
inline constexpr float kSlideSeconds = 0.6f;

/// Anchored positions of a full-screen panel.
inline constexpr Vec2 kOnScreen{0, 0};
inline constexpr Vec2 kOffRight{2100, 0};
inline constexpr Vec2 kOffBottom{0, -2400};

/// Whether a full-screen panel at that anchored position shows any of itself.
bool IsOnScreen(Vec2 place);

/// A popup stays active throughout; at scale 0 it is out of sight and reach.
void Open(GameObject& popup);
void Close(GameObject& popup, float seconds = kCloseSeconds);
/// At once.
void Hide(GameObject& popup);

void SlideIn(GameObject& panel, Vec2 to = kOnScreen);
void SlideOut(GameObject& panel, Vec2 to = kOffRight);

}  // namespace Motion

}  // namespace wyldra
