/*
 * Finds the scene's manager or creates one on first use, then copies the sensor's attitude each
 * frame once the gyroscope is enabled.
 */
#include "catching/camera/GyroManager.h"

#include "platform/input/Input.h"

namespace wyldra {

GyroManager& GyroManager::Instance() {
  if (!instance) instance = FindByType<GyroManager>();
  if (!instance) instance = GameObject::Create("Spawned GyroManager").Add<GyroManager>();
  return instance;
}

void GyroManager::EnableGyro() { gyroActive = Input::SupportsGyroscope(); }

void GyroManager::Update() {
  if (gyroActive) rotation = Input::GyroAttitude();
}

}  // namespace wyldra
