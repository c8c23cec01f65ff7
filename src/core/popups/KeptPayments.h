#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/Json.h"
#include "platform/data/Preferences.h"
#include "platform/scene/GameObject.h"

namespace wyldra {

/// The one `Keeper` of the run, on an object that outlives every scene, made on first use. A reply that the
/// server has paid is kept there until the player has seen it, so that a scene that closes first (the player
/// left it, or a change of language restarted it) leaves it to the next scene that can show it.
template <class Keeper>
Keeper& FindKeeper(std::string objectName) {
  if (const Ref<Keeper> keeper = FindByType<Keeper>()) return *keeper;
  GameObject& object = GameObject::Create(std::move(objectName));
  object.KeepAcrossLoads();
  return object.Add<Keeper>();
}

/// Payments that the player has yet to see, oldest first. They are stored under their key at once, as the
/// server gave them, so that a game killed before the player saw them shows them at its next start; the key
/// is one that the phone keeps for its player (`GamePlayerPrefs`), so another player's start never shows them.
template <class Paid>
class KeptPayments {
 public:
  /// A JSON list of the records, oldest first; absent or empty when none waits.
  explicit KeptPayments(const char* key) : key(key) {}

  void Keep(const Paid& paid) {
    std::vector<Paid> kept = Load();
    kept.push_back(paid);
    Store(kept);
  }
  std::optional<Paid> Oldest() const {
    std::vector<Paid> kept = Load();
    return kept.empty() ? std::nullopt : std::optional(std::move(kept.front()));
  }
  std::optional<Paid> Newest() const {
    std::vector<Paid> kept = Load();
    return kept.empty() ? std::nullopt : std::optional(std::move(kept.back()));
  }
  /// The player has seen the oldest.
  void SeenOldest() {
    std::vector<Paid> kept = Load();
    if (kept.empty()) return;
    kept.erase(kept.begin());
    Store(kept);
  }
  /// The player has seen them all.
  void SeenAll() { Store({}); }

 private:
  std::vector<Paid> Load() const {
    std::vector<Paid> kept;
    if (const std::optional<JsonValue> stored = JsonValue::Parse(Preferences::GetString(key))) {
      json::ReadValue(*stored, kept);
    }
    return kept;
  }
  void Store(const std::vector<Paid>& kept) const {
    Preferences::SetString(key, kept.empty() ? std::string() : json::WholeValue(kept).Write());
    Preferences::Save();
  }

  const char* key;
};

}  // namespace wyldra
