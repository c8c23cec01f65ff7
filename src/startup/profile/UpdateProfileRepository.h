#pragma once

#include "core/replies/AccountReplies.h"
#include "core/requests/RepositoryBase.h"

namespace wyldra {

/// What the profile's requests share: whatever the reply, the player record is loaded anew, and a change that
/// failed or was refused is told and leaves the fields as the record has them.
class ProfileRepository : public RepositoryBase {
 public:
  static constexpr char kNameChanged[] = "Name has been changed successfully!!";

  Ref<ClaimStatusPopup> claimStatusPopup;

 protected:
  void Change(Task<Outcome<UserInforReponse>> request, const char* confirmation);

 private:
  Routine Confirm(Task<Outcome<UserInforReponse>> request, const char* confirmation);
};

/// Sends a change of the full name, e-mail, age or gender.
class UpdateProfileRepository : public ProfileRepository {
 public:
  void UpdateProfileName(const std::string& name);
  void UpdateProfileEmail(const std::string& email);
  void UpdateProfileAge(int age);
  void UpdateProfileGender(const std::string& gender);

 private:
  void SendProfile(const UserInforDto& profile, const char* confirmation);
};

}  // namespace wyldra
