/*
 * Moves each component along a chain of raw-pointer lists: Register files it by type, StartPending
 * starts it and merges it into the per-phase lists, and Step walks those. The serial number given
 * at registration sets the order, so older components are started, stepped and found first. Doomed
 * objects stay allocated until DestroyDoomed has called OnDestroy, expired them and let Forget
 * purge the lists. Callbacks may add or doom more midway, which is why some loops go by index and
 * some lists are swapped out before they are walked.
 */
#include "platform/scene/World.h"

#include <algorithm>

#include "platform/scene/Fault.h"

namespace wyldra {

namespace {

bool IsOlder(const Component* a, const Component* b) { return a->Serial() < b->Serial(); }

// Step indexes this with the phase's number, so the entries must stay in the order of
// Component::Phase.
constexpr std::array kCallbackOfPhase{&Component::FixedUpdate, &Component::OnInterfaceEvent,
                                      &Component::Update, &Component::LateUpdate};

}  // namespace

GameObject& World::CreateObject(std::string name) {
  return *objects.emplace_back(new GameObject(std::move(name)));
}

void World::Register(Component& component) {
  component.serial = nextSerial++;
  // Appending keeps each list in serial order, which the early break in FindComponents relies on.
  byType[typeid(component)].push_back(&component);
  if (building) {
    unwoken.push_back(&component);
  } else {
    Wake(component);
  }
}

void World::Build(const std::function<void()>& builder) {
  if (building) return builder();
  building = true;
  RunGuarded(typeid(Template), builder);
  building = false;
  // `building` is already false, so what an Awake adds wakes at once. The exchange keeps a Build
  // that an Awake begins from changing the list being walked.
  for (Component* component : std::exchange(unwoken, {})) Wake(*component);
}

void World::Wake(Component& component) {
  RunGuarded(typeid(component), [&] { component.Awake(); });
  component.awake = true;
  component.RefreshLive();
}

void World::QueueStart(Component& component) { unstarted.push_back(&component); }

void World::StartPending() {
  while (!unstarted.empty()) {
    std::vector<Component*> batch = std::exchange(unstarted, {});
    std::ranges::sort(batch, IsOlder);
    std::vector<Component*> started;
    for (Component* component : batch) {
      // Setting `started` before Start drops duplicates: serials 7, 3, 7 start 3 and 7 once each.
      // A component that is not live leaves the queue and must be queued again.
      if (component->started || !component->live) continue;
      component->started = true;
      started.push_back(component);
      RunGuarded(typeid(*component), [&] { component->Start(); });
    }
    for (auto& list : stepped) {
      const auto firstNew = list.insert(list.end(), started.begin(), started.end());
      // Both halves are sorted already: 1, 4, 6 with 3, 5 appended becomes 1, 3, 4, 5, 6.
      std::inplace_merge(list.begin(), firstNew, list.end(), IsOlder);
    }
  }
}

void World::Step(Phase phase) {
  StartPending();
  auto& list = stepped[static_cast<std::size_t>(phase)];
  const auto callback = kCallbackOfPhase[static_cast<std::size_t>(phase)];
  for (Component* component : list) {
    if (component->live) RunGuarded(typeid(*component), [&] { (component->*callback)(); });
  }
  std::erase_if(list, [&](const Component* component) { return component->Skips(phase); });
}

void World::ForEachLive(const std::function<void(Component&)>& callback) {
  // The list is a snapshot, so callbacks may register components, but one of them may also have
  // changed whether a later component is live.
  for (Component* component : FindComponents([](Component*) { return true; }, false)) {
    if (component->live) RunGuarded(typeid(*component), [&] { callback(*component); });
  }
}

void World::Doom(GameObject& object) {
  MarkDoomed(object);
  object.RefreshActive();
}

void World::MarkDoomed(GameObject& object) {
  // An object that is already marked ends the descent, so none is listed twice.
  if (std::exchange(object.doomed, true)) return;
  doomed.push_back(&object);
  for (GameObject* child : object.children) MarkDoomed(*child);
}

void World::DoomAll(bool spareKept) {
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (!objects[i]->parent && !(spareKept && objects[i]->kept)) Doom(*objects[i]);
  }
}

void World::DestroyDoomed(const std::function<void()>& beforeFreeing) {
  if (doomed.empty()) return;
  // By index: saying goodbye may doom more.
  for (std::size_t i = 0; i < doomed.size(); ++i) {
    for (std::size_t k = 0; k < doomed[i]->components.size(); ++k) {
      Component& component = *doomed[i]->components[k];
      RunGuarded(typeid(component), [&] { component.OnDestroy(); });
    }
  }
  // Expiry waits until the last OnDestroy has run, so no goodbye meets a neighbour that has
  // already expired.
  for (GameObject* object : doomed) {
    object->Expire();
    for (const auto& component : object->components) component->Expire();
  }
  beforeFreeing();
  Forget();
}

void World::Forget() {
  // Reads the flag through the owner, so the lists must be purged before anything is freed.
  const auto isOfDoomed = [](const Component* component) { return component->object->doomed; };
  for (auto& [type, list] : byType) std::erase_if(list, isOfDoomed);
  for (auto& list : stepped) std::erase_if(list, isOfDoomed);
  std::erase_if(unstarted, isOfDoomed);

  std::vector<GameObject*> bereaved;
  for (const GameObject* object : doomed) {
    GameObject* parent = object->parent;
    if (parent && !parent->doomed && (bereaved.empty() || bereaved.back() != parent))
      bereaved.push_back(parent);
  }
  for (GameObject* parent : bereaved) {
    std::erase_if(parent->children, [](const GameObject* child) { return child->doomed; });
  }
  // All components go before any object, so a component's destructor may still look at its own.
  for (GameObject* object : std::exchange(doomed, {})) object->components.clear();
  std::erase_if(objects, [](const auto& object) { return object->doomed; });
}

std::vector<Component*> World::FindComponents(bool (*isOfType)(Component*), bool firstOnly) const {
  std::vector<Component*> found;
  for (const auto& [type, list] : byType) {
    // A list holds a single dynamic type, so its first entry answers for the rest.
    if (list.empty() || !isOfType(list.front())) continue;
    for (Component* component : list) {
      if (!component->object->activeInHierarchy) continue;
      found.push_back(component);
      // Ends this list only: matching lists 4, 9 and 2, 7 give 4 and 2, sorted to 2, 4. The oldest
      // is at the front.
      if (firstOnly) break;
    }
  }
  std::ranges::sort(found, IsOlder);
  return found;
}

}  // namespace wyldra
