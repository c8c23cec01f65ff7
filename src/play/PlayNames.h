#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/scene/GameObject.h"

namespace wyldra {

/// The tags and object names by which the parts of the play scene find one another.
namespace PlayTag {
inline constexpr char kPet[] = "Pet";
inline constexpr char kFood[] = "Food";
inline constexpr char kToy[] = "Toy";
inline constexpr char kGoal[] = "Goal";
inline constexpr char kGround[] = "Ground";
/// What a thrown item lands on, and the inside of the goal.
inline constexpr char kLanding[] = "CheckTrigger";
inline constexpr char kGoalMouth[] = "GoalChecking";
inline constexpr char kToyToAttack[] = "ToyToAttack";
/// Where a pet appears and where it comes to, both ahead of the active camera.
inline constexpr char kSpawnPlace[] = "PlaceSpawnPetInit";
inline constexpr char kComeInPlace[] = "PlaceToPetComeIn";
/// Left on the ground below the come-in place when a pet is placed.
inline constexpr char kComeInMarker[] = "PlaceOfPet";
}  // namespace PlayTag

namespace PlayObject {
/// Both cameras have this name; only the active one is found.
inline constexpr char kCamera[] = "AR Camera";
inline constexpr char kFoodButton[] = "Food_Button";
inline constexpr char kToyButton[] = "Toy_Button";
inline constexpr char kBellButton[] = "BellButton";
inline constexpr char kFoodPicker[] = "FoodScroll";
inline constexpr char kToyPicker[] = "ToyScroll";
inline constexpr char kSpawnManager[] = "SpawnManager";
inline constexpr char kGoalPlace[] = "PlaceOfGoal";
inline constexpr char kFireworks[] = "FX_Fireworks_Blue_Small ";
inline constexpr char kBonusPopup[] = "PetHeightReachesMilestone";
inline constexpr char kPetStorage[] = "PetStorageCanvas";
}  // namespace PlayObject

inline constexpr char kBalloon[] = "Balloon";
inline constexpr char kTeddyBear[] = "Teddy Bear";
inline constexpr std::array<std::string_view, 3> kBallNames{"Baseball", "Beachball", "Table Tennis"};
inline constexpr std::array<std::string_view, 5> nameMonster{"Snail", "Octopus", "Chest", "Rooster",
                                                             "Cactus"};

inline bool NameContains(const GameObject& object, std::string_view part) {
  return object.name.find(part) != std::string::npos;
}

inline bool IsMonsterToy(const GameObject& toy) {
  return std::ranges::any_of(nameMonster, [&](std::string_view name) { return NameContains(toy, name); });
}

/// A food or toy hangs from the camera until it is thrown.
inline bool IsInHand(const GameObject& item) { return item.Parent() != nullptr; }

/// That component of the pet on show; absent when there is no pet.
template <class T>
Ref<T> FindOnPet() {
  const Ref<GameObject> pet = FindByTag(PlayTag::kPet);
  return pet ? pet->Get<T>() : Ref<T>();
}

inline void DestroyAllTagged(std::string_view tag) {
  for (const Ref<GameObject>& object : FindAllByTag(tag)) Destroy(object);
}

}  // namespace wyldra
