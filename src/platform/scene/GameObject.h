#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Ref.h"

namespace wyldra {

class Component;

/// A named, tagged node of the scene tree with a placement and components. The runtime owns it; keep a Ref.
class GameObject final : public Tracked {
 public:
  /// A new object at the top of the scene.
  static GameObject& Create(std::string name);
  GameObject& AddChild(std::string childName);
  ~GameObject();

  std::string name;
  std::string tag;
  Vec3 localPosition{0};
  Quat localRotation = kNoRotation;
  Vec3 localScale{1};

  /// Inside a template or scene builder the component wakes when the building is done; otherwise at once.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }
  /// The first component that is a T, enabled or not; absent when there is none.
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return {};
  }
  /// Looks at this object first, then depth first through its children, hidden ones too.
  template <class T>
  Ref<T> GetInChildren() const {
    if (Ref<T> own = Get<T>()) return own;
    for (const GameObject* child : children) {
      if (Ref<T> found = child->GetInChildren<T>()) return found;
    }
    return {};
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  void SetActive(bool value);
  bool IsActive() const { return active; }
  /// Active together with all its parents, and not doomed.
  bool IsActiveInHierarchy() const { return activeInHierarchy; }
  /// Destroy was called on it or a parent. It already counts as inactive; Refs last until the frame ends.
  bool IsDoomed() const { return doomed; }
  /// Keeps a top-level object, with its children, through scene loads.
  void KeepAcrossLoads() { kept = true; }

  GameObject* Parent() const { return parent; }
  /// In order, doomed ones included. Copy the list before adding or reparenting children in a loop.
  const std::vector<GameObject*>& Children() const { return children; }
  /// Changes whenever a child comes, goes, or is shown or hidden.
  std::uint64_t ChildrenRevision() const { return childrenRevision; }
  /// The first object of that name below this one, hidden ones too.
  Ref<GameObject> FindChild(std::string_view childName) const;
  /// Becomes the parent's last child and keeps its place in the world.
  void SetParent(GameObject& newParent) { Reparent(&newParent); }
  void Detach() { Reparent(nullptr); }

  Vec3 Position() const { return parent ? parent->TransformPoint(localPosition) : localPosition; }
  void SetPosition(Vec3 position);
  Quat Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }
  void SetRotation(Quat rotation);
  Vec3 WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }
  Mat4 WorldMatrix() const;
  Vec3 TransformPoint(Vec3 localPoint) const;
  Vec3 InverseTransformPoint(Vec3 worldPoint) const;
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - Position(), up)); }

 private:
  friend class World;

  explicit GameObject(std::string objectName);
  void Attach(std::unique_ptr<Component> component);
  void Link(GameObject* newParent);
  void Reparent(GameObject* newParent);
  void RefreshActive();

  GameObject* parent = nullptr;
  std::vector<GameObject*> children;
  std::vector<std::unique_ptr<Component>> components;
  std::uint64_t childrenRevision = 0;
  bool active = true;
  bool activeInHierarchy = true;
  bool doomed = false;
  bool kept = false;
};

/// A named recipe for an object: `build` adds its components and children and wires them.
struct Template {
  std::string name;
  std::function<void(GameObject&)> build;

  explicit operator bool() const { return static_cast<bool>(build); }
};

/// The copy takes the template's name and whatever placement is not given here; its components wake before
/// these return. An empty template counts as an absent reference.
GameObject& Instantiate(const Template& recipe);
GameObject& Instantiate(const Template& recipe, GameObject& parent);
GameObject& Instantiate(const Template& recipe, Vec3 position);
GameObject& Instantiate(const Template& recipe, Vec3 position, Quat rotation, GameObject* parent = nullptr);

/// Dooms the object and its children, now or after a delay. An absent object is ignored.
void Destroy(const Ref<GameObject>& object, float delay = 0);
void DestroyChildren(GameObject& parent);

/// Lookups see active objects only, and give the oldest match first.
Ref<GameObject> FindByName(std::string_view name);
Ref<GameObject> FindByTag(std::string_view tag);
std::vector<Ref<GameObject>> FindAllByTag(std::string_view tag);
std::vector<Component*> FindComponents(bool (*isOfType)(Component*), bool firstOnly);

template <class T>
std::vector<Ref<T>> FindAllByType(bool firstOnly = false) {
  std::vector<Ref<T>> found;
  const auto isOfType = [](Component* component) { return dynamic_cast<T*>(component) != nullptr; };
  for (Component* component : FindComponents(isOfType, firstOnly))
    found.push_back(static_cast<T*>(component));
  return found;
}

template <class T>
Ref<T> FindByType() {
  const auto found = FindAllByType<T>(true);
  return found.empty() ? Ref<T>() : found.front();
}

/// The component of that type on the object of that name; absent when either is missing.
template <class T>
Ref<T> FindOn(std::string_view objectName) {
  const Ref<GameObject> object = FindByName(objectName);
  return object ? object->Get<T>() : Ref<T>();
}

}  // namespace wyldra
