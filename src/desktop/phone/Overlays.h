#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/scene/GameObject.h"

/// What the phone itself shows above the game. Each stays through scene loads until it is destroyed.
namespace wyldra::desktop {

/// Sort orders, all above the game's own canvases.
enum class OverlayLayer { Banner = 10000, Sheet, Advert, Help, Home, Notice };

/// An empty full-screen canvas.
GameObject& CreateOverlay(std::string name, OverlayLayer layer);

/// The phone speaks the game's language; its words are the entries of this table.
inline constexpr char kPhoneTable[] = "Phone";
std::string PhoneText(std::string_view key);

/// Two keys of that table, but for a control that is just the letter on a key.
struct HelpLine {
  const char* control;
  const char* effect;
};

/// Goes away at the next touch, which it lets through.
GameObject& ShowHelpCard(std::span<const HelpLine> lines);
/// A line near the top of the screen, below the game's top bar, that goes away by itself.
GameObject& ShowNotice(std::string text);
/// Covers the game while it is in the background.
GameObject& ShowHomeScreen();

}  // namespace wyldra::desktop
