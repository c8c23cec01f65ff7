#pragma once

#include <deque>
#include <string>
#include <utility>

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

/// Payments that the player has yet to see, oldest first.
template <class Paid>
class KeptPayments {
 public:
  void Keep(Paid paid) { kept.push_back(std::move(paid)); }
  const Paid* Oldest() const { return kept.empty() ? nullptr : &kept.front(); }
  const Paid* Newest() const { return kept.empty() ? nullptr : &kept.back(); }
  /// The player has seen the oldest.
  void SeenOldest() {
    if (!kept.empty()) kept.pop_front();
  }
  /// The player has seen them all.
  void SeenAll() { kept.clear(); }

 private:
  std::deque<Paid> kept;
};

}  // namespace wyldra
