/*
 * Sends profile changes and brings the player record back in line with the server afterwards. The
 * Update methods build a request and hand it to Change, which runs Confirm as a routine; Confirm
 * waits for the reply, then reloads the record and confirms the change, or puts the fields back.
 * The record held is not altered before the reply.
 */
#include "startup/profile/UpdateProfileRepository.h"

#include "core/player/UserInforRepository.h"
#include "core/popups/ClaimStatusPopup.h"

namespace wyldra {

namespace {

constexpr char urlUpdateProfile[] = "/Authenticate/UpdateProfile";

// Works on a copy, so a refused change leaves the shared record as it was.
template <class Value>
UserInforDto RecordWith(Value UserInforDto::*member, const Value& value) {
  UserInforDto record = *UserInforRepository::Instance->userInfor;
  record.*member = value;
  return record;
}

}  // namespace

// `confirmation` is kept as a bare pointer until the reply arrives, so it must outlive the
// request, as a string literal does.
void ProfileRepository::Change(Task<Outcome<UserInforReponse>> request, const char* confirmation) {
  StartRoutine(Confirm(std::move(request), confirmation));
}

Routine ProfileRepository::Confirm(Task<Outcome<UserInforReponse>> request, const char* confirmation) {
  const auto reply = co_await std::move(request);
  UserInforRepository& holder = *UserInforRepository::Instance;
  if (reply.Accepted("error", claimStatusPopup)) {
    holder.GetUserInformation();
    co_return claimStatusPopup->OpenLocalized(confirmation);
  }
  // What was typed was not saved, or not known to be: the fields show the record held, until the reload
  // brings the server's. The player has been told.
  holder.GetUserProfile();
  holder.GetUserInformationQuietly();
}

void UpdateProfileRepository::UpdateProfileName(const std::string& name) {
  SendProfile(RecordWith(&UserInforDto::fullName, name), kNameChanged);
}

void UpdateProfileRepository::UpdateProfileEmail(const std::string& email) {
  // Carries the address alone, without the other profile values.
  Change(Post<UserInforReponse>(Query(urlUpdateProfile).AddEscaped("email", email)),
         "Email has been changed successfully!!");
}

void UpdateProfileRepository::UpdateProfileAge(int age) {
  SendProfile(RecordWith(&UserInforDto::age, age), "Age has been changed successfully!!");
}

void UpdateProfileRepository::UpdateProfileGender(const std::string& gender) {
  SendProfile(RecordWith(&UserInforDto::genderType, gender), "Gender has been changed successfully!!");
}

// Sends all four values whichever one changed: a new age of 30 goes out with the name, e-mail and
// gender of the record held.
void UpdateProfileRepository::SendProfile(const UserInforDto& profile, const char* confirmation) {
  Change(Post<UserInforReponse>(Query(urlUpdateProfile)
                                    .AddEscaped("fullName", profile.fullName)
                                    .AddEscaped("email", profile.email)
                                    .Add("age", profile.age)
                                    .AddEscaped("gender", profile.genderType)),
         confirmation);
}

}  // namespace wyldra
