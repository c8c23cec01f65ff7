#pragma once

#include "core/helpers/Motion.h"
#include "platform/scene/Component.h"

namespace wyldra {

class InputField;
class UpdateProfileRepository;

/// The profile popup. Each field is read-only but between its Change and its Update.
class UserProfileCanvasManager : public Component {
 public:
  Ref<GameObject> UserProfilePopUp;
  Ref<InputField> name, email, age, gender;
  Ref<UpdateProfileRepository> updateProfileRepository;

  void OpenUserProfilePopUp() { Motion::Open(UserProfilePopUp); }
  void CloseUserProfilePopUp() { Motion::Close(UserProfilePopUp); }

  void ChangeName();
  void ChangeEmail();
  void ChangeAge();
  void ChangeGender();

  void UpdateUserName();
  void UpdateUserEmail();
  void UpdateUserAge();
  void UpdateUserGender();

  void Start() override { Motion::Hide(UserProfilePopUp); }
};

}  // namespace wyldra
