#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/records/UserInforDto.h"
#include "platform/scene/Time.h"

namespace wyldra {

/// Everything that the game keeps on the device. Each write is saved at once; an absent key reads as 0 or "".
///
/// The tokens, the settings and the cached record are the phone's. The tutorials, counters, streaks, timers and
/// the notes kept for the server are the stored player's: when the record of another player is stored, the
/// player before keeps them, aside, until their record is stored again.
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

  /// Adopts the record itself, which the caller and the cache then share. A record of another player puts the
  /// records kept for the player before aside, and brings back those kept for this one.
  void SaveUserInfo(std::shared_ptr<UserInforDto> record);
  /// The phone has signed in as an account whose record the server has yet to send. When it is another
  /// player's, the records kept for the player before go aside at once, so that nothing done meanwhile is
  /// kept for them, and the cached record names only the new player until the server's copy is stored.
  void SaveSignedInPlayer(int playerId);
  /// Refills the shared record from the store. Its reals come back with a float's precision.
  std::shared_ptr<UserInforDto> GetUserInfo();
  /// The stored record's player, whom the notes kept for the server belong to.
  int PlayerId() const;
  /// Whether this run has stored a record that the server gave for the token held. Until then the stored
  /// record may still be that of the account signed in before.
  bool IsPlayerConfirmed() const { return playerConfirmed; }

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
  /// Takes back the catches that a report counted, and keeps those added since it was sent.
  void ResetPetCaught(int reported);
  /// The catches sent whose outcome the game has not heard, by the wild pet's id. They are the stored
  /// player's: those of a player who signed in before read as none.
  void SaveCatchUnconfirmed(int petWaitingId);
  std::vector<int> GetCatchUnconfirmed() const;
  /// Forgets a catch in doubt, and counts it when it was made, in one save, so that it counts once. A catch
  /// not in doubt is left alone.
  void SettleCatch(int petWaitingId, bool caught);
  void SavContinuousWinBattle(int winCount);
  int GetContinuousWinBattle() const;
  void ResetContinuousWinBattle();
  void SavContinuousLostBattle(int lostCount);
  int GetContinuousLostBattle() const;
  void ResetContinuousLostBattle();
  /// The battle results and advert claims that the server has not yet answered, a record to a line.
  void SaveUnsavedBattleResults(const std::vector<std::string>& results);
  std::vector<std::string> GetUnsavedBattleResults() const;
  void SaveUnpaidAdvertClaims(const std::vector<std::string>& claims);
  std::vector<std::string> GetUnpaidAdvertClaims() const;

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
  bool playerConfirmed = false;

  /// Stores the record, and hands the records kept for a player over when it is another player's.
  void StoreRecord(std::shared_ptr<UserInforDto> record);
  /// Written with the next save.
  void WriteCatchUnconfirmed(const std::vector<int>& inDoubt) const;
};

}  // namespace wyldra
