/*
 * Connects the profile popup's fields to the requests. A Change method begins the edit of one
 * field; its Update method commits that edit and passes the text on, and does nothing if
 * CommitEdit answers false.
 */
#include "startup/profile/UserProfileCanvasManager.h"

#include "core/helpers/LockedField.h"
#include "platform/text/Culture.h"
#include "startup/profile/UpdateProfileRepository.h"

namespace wyldra {

void UserProfileCanvasManager::ChangeName() { BeginEdit(name); }
void UserProfileCanvasManager::ChangeEmail() { BeginEdit(email); }
void UserProfileCanvasManager::ChangeAge() { BeginEdit(age); }
void UserProfileCanvasManager::ChangeGender() { BeginEdit(gender); }

void UserProfileCanvasManager::UpdateUserName() {
  if (CommitEdit(name)) updateProfileRepository->UpdateProfileName(name->text);
}

void UserProfileCanvasManager::UpdateUserEmail() {
  if (CommitEdit(email)) updateProfileRepository->UpdateProfileEmail(email->text);
}

void UserProfileCanvasManager::UpdateUserAge() {
  if (!CommitEdit(age)) return;
  // The age is sent as a number, so text that does not parse as an integer sends nothing.
  if (const auto years = Culture::ParseInt(age->text)) updateProfileRepository->UpdateProfileAge(*years);
}

void UserProfileCanvasManager::UpdateUserGender() {
  if (CommitEdit(gender)) updateProfileRepository->UpdateProfileGender(gender->text);
}

}  // namespace wyldra
