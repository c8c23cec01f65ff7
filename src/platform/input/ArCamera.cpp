/*
 * Sets the object's local rotation from the gyroscope, converted to the camera's frame; at rest
 * the two half turns cancel out.
 */
#include "platform/input/ArCamera.h"

#include "platform/input/InputSystem.h"

namespace wyldra {

void ArCamera::Update() { Object().localRotation = Input::GyroAttitude() * InputSystem::kSensorToCamera; }

}  // namespace wyldra
