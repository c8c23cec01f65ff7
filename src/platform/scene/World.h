#pragma once

#include <array>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/scene/Component.h"

namespace wyldra {

/// Owns every object, and takes components through waking, starting, stepping and destruction. Only the
/// runtime talks to it; game code uses GameObject.h.
class World {
 public:
  using Phase = Component::Phase;

  GameObject& CreateObject(std::string name);
  void Register(Component& component);
  /// Runs `builder`, then wakes what it added. Inside another Build, the outer one does the waking.
  void Build(const std::function<void()>& builder);
  void QueueStart(Component& component);

  void StartPending();
  void Step(Phase phase);
  void ForEachLive(const std::function<void(Component&)>& callback);

  void Doom(GameObject& object);
  void DoomAll(bool spareKept);
  /// Frees what is doomed. `beforeFreeing` runs once every Ref to it reads as absent.
  void DestroyDoomed(const std::function<void()>& beforeFreeing);

  const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects; }
  std::vector<Component*> FindComponents(bool (*isOfType)(Component*), bool firstOnly) const;

 private:
  static void Wake(Component& component);
  void MarkDoomed(GameObject& object);
  void Forget();

  std::vector<std::unique_ptr<GameObject>> objects;
  std::unordered_map<std::type_index, std::vector<Component*>> byType;
  std::array<std::vector<Component*>, static_cast<std::size_t>(Phase::Count)> stepped;
  std::vector<Component*> unwoken;
  std::vector<Component*> unstarted;
  std::vector<GameObject*> doomed;
  std::uint64_t nextSerial = 0;
  bool building = false;
};

}  // namespace wyldra
