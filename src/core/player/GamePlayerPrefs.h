#pragma once

#include <memory>
#include <string>

#include "core/records/UserInforDto.h"
#include "platform/scene/Time.h"

namespace wyldra {

/// Everything that the game keeps on the device. Each write is saved at once; an absent key reads as 0 or "".
class GamePlayerPrefs {
 public:
  /// The access token's lifetime.
  static constexpr std::chrono::seconds TIME_CACHE_ACCESSE_TOKENT{600};

  static GamePlayerPrefs& getInstant();

  /// Also restarts the token's lifetime, even for an empty token.
  void SaveAccessToken(const std::string& accessToken);
  std::string GetAccessToken() const;
  /// True at the start of a run, whatever token is stored.
  bool IsAccessTokenExpired() const;
  /// Empties the stored token, so that the next start asks the player to sign in, and has the next request
  /// renew it.
  void ForgetAccessToken();
  void SaveRefreshToken(const std::string& refreshToken);
  std::string GetRefreshToken() const;

  /// Adopts the record itself, which the caller and the cache then share.
  void SaveUserInfo(std::shared_ptr<UserInforDto> record);
  /// Refills the shared record from the store. Its reals come back with a float's precision.
  std::shared_ptr<UserInforDto> GetUserInfo();

  // Tutorials: 1 when done.
  void SaveToturialCatchPet(int done);
  int GetToturialCatchPet() const;
  void SaveToturialPlayWithPet(int done);
  int GetToturialPlayWithPet() const;
  void SaveToturialPetTrap(int done);
  int GetToturialPetTrap() const;
  void SaveToturialCheckTrap(int done);
  int GetToturialCheckTrap() const;
  void SaveToturialBattle(int done);
  int GetToturialBattle() const;
  void SaveToturialPetLevelUp(int done);
  int GetToturialPetLevelUp() const;

  // Counters: saving adds. Steps and catches wait here for the next start-game report.
  void SaveStep(int step);
  int GetStep() const;
  void ResetStep();
  void SavePetCaugth();
  int GetPetCaught() const;
  void ResetPetCaught();
  void SavContinuousWinBattle(int winCount);
  int GetContinuousWinBattle() const;
  void ResetContinuousWinBattle();
  void SavContinuousLostBattle(int lostCount);
  int GetContinuousLostBattle() const;
  void ResetContinuousLostBattle();
  /// The battle results that the server has not yet acknowledged, one record a line.
  void SaveUnsavedBattleResults(const std::string& results);
  std::string GetUnsavedBattleResults() const;
  void SaveUnpaidAdvertClaims(const std::string& claims);
  std::string GetUnpaidAdvertClaims() const;

  void SaveVolumMusic(float volume);
  float GetVolumMusic() const;
  void SaveVolumSound(float volume);
  float GetVolumSound() const;
  /// The volumes to play at: half until the player has stored one.
  float MusicVolume() const;
  float SoundVolume() const;
  void SaveLanguage(int language);
  int GetLanguage() const;

  // Times are kept to the second, and read as the start of 1970 until they are saved.
  void SaveTimeUseIncense(DateTime timeUse, const std::string& nameOfIncense, int incenseDuration);
  DateTime GetTimeUseIncense() const;
  std::string GetTypeIncense() const;
  /// In seconds.
  int GetIncenseDuration() const;
  void SaveTimeCatchPet(DateTime timeOut);
  DateTime GetTimeOutCatchPet() const;
  void SaveTimeShared(DateTime timeShared);
  DateTime GetTimeShared() const;

  /// True once for each UTC day: asking uses the day up.
  bool IsShowEvent();

  void SaveTimeLogin();
  int GetTimeLogin() const;
  void SaveToDevice();

 private:
  std::shared_ptr<UserInforDto> userInfo = std::make_shared<UserInforDto>();
  DateTime timeSaveAcesessTokent = Clock::UtcNow() - 2 * TIME_CACHE_ACCESSE_TOKENT;
};

}  // namespace wyldra
