#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace wyldra {

/// Base of the components that each cover one behaviour of a pet, and switch one another on and off. They
/// bring a pet that starts with them enabled to its marker, where PetEatController takes over.
class PetHabit : public Component {
 protected:
  /// Another component of the same pet.
  template <class T>
  T& Own() const {
    return Object().Get<T>();
  }
  /// With no item lying about: one frame of running back to the marker, or of facing the camera once there.
  void ReturnToMarker(float speed);
};

}  // namespace wyldra
