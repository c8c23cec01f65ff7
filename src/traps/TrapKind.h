#pragma once

#include <array>
#include <chrono>
#include <string_view>

namespace wyldra {

struct TrapKind {
  /// In the inventory, and as the `name` of a placed trap's record.
  const char* itemName;
  const char* trapType;
  const char* placedTag;
  /// What a new trap counts down until the server's record arrives.
  std::chrono::seconds localDuration;
};

inline constexpr std::array<TrapKind, 3> kTrapKinds{{
    {"Traps", "Trap", "ActiveTrap", std::chrono::hours(4)},
    {"Super Traps", "SuperTrap", "ActiveSuperTrap", std::chrono::hours(4)},
    {"Flash Traps", "FlashTrap", "ActiveFlashTrap", std::chrono::minutes(5)},
}};

/// The kind that goes by `name` in that column of the table; null when there is none.
constexpr const TrapKind* FindTrapKind(const char* TrapKind::*column, std::string_view name) {
  for (const TrapKind& kind : kTrapKinds) {
    if (kind.*column == name) return &kind;
  }
  return nullptr;
}

}  // namespace wyldra
