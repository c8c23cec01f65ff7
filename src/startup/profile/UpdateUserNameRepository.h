/*
 * Edits the user name in a field that ChangeName opens, and sends it through the shared Change
 * flow, with its confirmation and reload.
 */
#pragma once

#include "core/helpers/LockedField.h"
#include "startup/profile/UpdateProfileRepository.h"

namespace wyldra {

/// The editor of the account's user name.
class UpdateUserNameRepository : public ProfileRepository {
 public:
  static constexpr char urlUpdateUserName[] = "/UserInfor/UpdateUserName";

  Ref<InputField> name;

  void ChangeName() { BeginEdit(name); }
  void UpdateUserName() {
    // Without a committed edit, no request goes out.
    if (!CommitEdit(name)) return;
    Change(Put<UserInforReponse>(Query(urlUpdateUserName).AddEscaped("userName", name->text)), kNameChanged);
  }
};

}  // namespace wyldra
