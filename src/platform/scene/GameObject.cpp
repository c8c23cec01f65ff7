/*
 * Builds, links, places and destroys the nodes of the scene tree. An object stores its placement
 * relative to its parent, so world values are found by walking up the parents, and the setters
 * convert back. Whether it counts as active in the tree is stored instead, and RefreshActive
 * pushes a change down to components and children. Creation, lookup and destruction go through the
 * World of the current Runtime.
 */
#include "platform/scene/GameObject.h"

#include "platform/scene/Component.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/World.h"

namespace wyldra {

namespace {

World& TheWorld() { return *Runtime::Current().world; }

// An axis that is scaled to nothing cannot be undone; it maps to zero instead of infinity.
Vec3 Unscale(Vec3 value, Vec3 scale) {
  // For example, (4, 5, 6) with a scale of (2, 0, 1) gives (2, 0, 6).
  for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] != 0 ? value[axis] / scale[axis] : 0;
  return value;
}

GameObject& Build(const Template& recipe, GameObject* parent, const Vec3* position, const Quat* rotation) {
  if (!recipe) throw AbsentReference(typeid(Template*));
  GameObject& object = parent ? parent->AddChild(recipe.name) : GameObject::Create(recipe.name);
  // The given placement is set after the recipe, so it overrides the recipe's own, and inside the
  // same build, so that it is in place when the components wake.
  TheWorld().Build([&] {
    recipe.build(object);
    if (position) object.SetPosition(*position);
    if (rotation) object.SetRotation(*rotation);
  });
  return object;
}

}  // namespace

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {}
GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name) { return TheWorld().CreateObject(std::move(name)); }

GameObject& GameObject::AddChild(std::string childName) {
  GameObject& child = Create(std::move(childName));
  child.Link(this);
  return child;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->object = this;
  TheWorld().Register(*components.emplace_back(std::move(component)));
}

void GameObject::SetActive(bool value) {
  // Under a hidden parent RefreshActive returns early and counts nothing, so a change of the
  // child's own flag is counted here.
  if (parent && active != value) ++parent->childrenRevision;
  active = value;
  RefreshActive();
}

void GameObject::RefreshActive() {
  const bool value = active && !doomed && (!parent || parent->activeInHierarchy);
  // The children take nothing but this value from their parent, so an unchanged one ends the walk.
  if (value == activeInHierarchy) return;
  activeInHierarchy = value;
  if (parent) ++parent->childrenRevision;
  // By index: a callback may add components or children.
  for (std::size_t i = 0; i < components.size(); ++i) components[i]->RefreshLive();
  for (std::size_t i = 0; i < children.size(); ++i) children[i]->RefreshActive();
}

Ref<GameObject> GameObject::FindChild(std::string_view childName) const {
  for (GameObject* child : children) {
    if (child->doomed) continue;
    if (child->name == childName) return child;
    if (Ref<GameObject> found = child->FindChild(childName)) return found;
  }
  return {};
}

// The new parent must be neither this object nor one below it, or walks up the tree would not end.
void GameObject::Link(GameObject* newParent) {
  if (parent) {
    std::erase(parent->children, this);
    ++parent->childrenRevision;
  }
  parent = newParent;
  if (parent) {
    ++parent->childrenRevision;
    parent->children.push_back(this);
    if (parent->doomed) TheWorld().Doom(*this);
  }
  RefreshActive();
}

void GameObject::Reparent(GameObject* newParent) {
  // World values have to be read before Link, since afterwards they would be worked out through
  // the new parent. A world scale of 3 under a parent scaled by 2 becomes a local 1.5.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  Link(newParent);
  SetPosition(position);
  SetRotation(rotation);
  localScale = parent ? Unscale(scale, parent->WorldScale()) : scale;
}

void GameObject::SetPosition(Vec3 position) {
  localPosition = parent ? parent->InverseTransformPoint(position) : position;
}

void GameObject::SetRotation(Quat rotation) {
  // The conjugate undoes the parent's rotation only as long as rotations are unit quaternions.
  localRotation = parent ? glm::conjugate(parent->Rotation()) * rotation : rotation;
}

Mat4 GameObject::WorldMatrix() const {
  const Mat4 local = ComposeMatrix(localPosition, localRotation, localScale);
  return parent ? parent->WorldMatrix() * local : local;
}

Vec3 GameObject::TransformPoint(Vec3 localPoint) const {
  const Vec3 point = localPosition + localRotation * (localScale * localPoint);
  return parent ? parent->TransformPoint(point) : point;
}

Vec3 GameObject::InverseTransformPoint(Vec3 worldPoint) const {
  // Undoes TransformPoint from the top of the tree down. With position 1 and scale 2 on an axis
  // and no rotation, 1 goes out to 3, and (3 - 1) / 2 brings it back to 1.
  const Vec3 point = parent ? parent->InverseTransformPoint(worldPoint) : worldPoint;
  return Unscale(glm::conjugate(localRotation) * (point - localPosition), localScale);
}

GameObject& Instantiate(const Template& recipe) { return Build(recipe, nullptr, nullptr, nullptr); }

GameObject& Instantiate(const Template& recipe, GameObject& parent) {
  return Build(recipe, &parent, nullptr, nullptr);
}

GameObject& Instantiate(const Template& recipe, Vec3 position) {
  return Build(recipe, nullptr, &position, nullptr);
}

GameObject& Instantiate(const Template& recipe, Vec3 position, Quat rotation, GameObject* parent) {
  return Build(recipe, parent, &position, &rotation);
}

void Destroy(const Ref<GameObject>& object, float delay) {
  if (!object) return;
  if (delay <= 0) return TheWorld().Doom(*object);
  Schedule({object.Life(), {}, [object] { Destroy(object); }, delay});
}

void DestroyChildren(GameObject& parent) {
  // Loops over a copy, so that the list of children may change while they are being doomed.
  for (GameObject* child : std::vector(parent.Children())) Destroy(child);
}

Ref<GameObject> FindByName(std::string_view name) {
  for (const auto& object : TheWorld().Objects()) {
    if (object->IsActiveInHierarchy() && object->name == name) return object.get();
  }
  return {};
}

Ref<GameObject> FindByTag(std::string_view tag) {
  for (const auto& object : TheWorld().Objects()) {
    if (object->tag == tag && object->IsActiveInHierarchy()) return object.get();
  }
  return {};
}

std::vector<Ref<GameObject>> FindAllByTag(std::string_view tag) {
  std::vector<Ref<GameObject>> found;
  for (const auto& object : TheWorld().Objects()) {
    if (object->tag == tag && object->IsActiveInHierarchy()) found.push_back(object.get());
  }
  return found;
}

std::vector<Component*> FindComponents(bool (*isOfType)(Component*), bool firstOnly) {
  return TheWorld().FindComponents(isOfType, firstOnly);
}

}  // namespace wyldra
