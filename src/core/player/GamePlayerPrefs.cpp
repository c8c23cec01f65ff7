/*
 * Serves the game's stored values through typed keys: the type of a Key picks the Read and Write
 * overload, and Save adds the flush to the device. Some keys belong to the phone, others to the
 * player whose id is stored. When a record with another id arrives, StoreRecord has ChangePlayer
 * swap the player's keys against a JSON shelf, and only then writes the new id, because the stored
 * id tells whose records the live keys hold. Catches in doubt wait in a note of their own until
 * SettleCatch moves them into the counter or drops them.
 */
#include "core/player/GamePlayerPrefs.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <sstream>

#include "platform/Log.h"
#include "platform/data/JsonValue.h"
#include "platform/data/Preferences.h"
#include "platform/scene/PerRun.h"
#include "platform/text/Culture.h"

namespace wyldra {

namespace {

/// A key and the type that the game sees it as.
template <class T>
struct Key {
  // The literal name in the store, odd spelling included. Changing one cuts the game off from the
  // values that devices already hold under it.
  const char* name;
};

constexpr Key<std::string> kAccessToken{"accessToken"};
constexpr Key<std::string> kRefreshToken{"refreshToken"};
constexpr Key<int> kToturialCatchPet{"toturialCatchPet"};
constexpr Key<int> kToturialPlayWithPet{"toturialPlayWithPet"};
constexpr Key<int> kToturialPetTrap{"toturialPetTrap"};
constexpr Key<int> kToturialCheckTrap{"toturialCheckTrap"};
constexpr Key<int> kToturialBattle{"toturialBattle"};
constexpr Key<int> kToturialPetLevelUp{"toturialPetLevelUp"};
constexpr Key<int> kSteps{"stepSaved"};
constexpr Key<int> kPetsCaught{"petCaughtSaved"};
/// "playerId petWaitingId...", empty when no catch is in doubt.
constexpr Key<std::string> kCatchUnconfirmed{"catchUnconfirmed"};
// Both a field of the cached record and the mark of whose records the player keys hold now. It
// reads 0 until a record with an id has been stored.
constexpr Key<int> kPlayerId{"id"};
constexpr Key<int> kWinStreak{"countContinuousWinBattle"};
constexpr Key<int> kLossStreak{"countContinuousLostBattle"};
constexpr Key<std::string> kUnsavedBattleResults{"unsavedBattleResults"};
constexpr Key<std::string> kUnpaidAdvertClaims{"unpaidAdvertClaims"};
// Used by MusicVolume and SoundVolume alone; GetVolumMusic and GetVolumSound read an absent volume
// as 0.
constexpr float kDefaultVolume = 0.5f;
constexpr Key<float> kMusicVolume{"volumMusic"};
constexpr Key<float> kSoundVolume{"volumSound"};
constexpr Key<int> kLanguage{"language"};
constexpr Key<DateTime> kIncenseStart{"timeUse"};
constexpr Key<std::string> kIncenseType{"typeIncense"};
constexpr Key<int> kIncenseDuration{"incenseDuration"};
constexpr Key<DateTime> kCatchTime{"timeOut"};
constexpr Key<DateTime> kShareTime{"timeShared"};
constexpr Key<std::string> kEventDay{"dateShowEvent"};
constexpr Key<int> kFirstLogin{"loginForTheFirstTime"};

/// A key that holds a record of the player whose record is stored, and its type.
struct PlayerKey {
  const char* name;
  // Tells ChangePlayer which Preferences calls move the value. A DateTime counts as text because
  // its Write stores decimal digits. There is no Mine for a float key, so listing one would not
  // compile.
  bool isText;
};
constexpr PlayerKey Mine(Key<int> key) { return {key.name, false}; }
constexpr PlayerKey Mine(Key<std::string> key) { return {key.name, true}; }
constexpr PlayerKey Mine(Key<DateTime> key) { return {key.name, true}; }

/// What the phone keeps for a player, rather than for whoever holds it. When another player's record is
/// stored, these go to the shelf under the player before, and the new player's come back from it, so that
/// each waits for its own player and nothing of it is sent, shown or dropped for another.
constexpr PlayerKey kPlayerKeys[] = {
    Mine(kToturialCatchPet), Mine(kToturialPlayWithPet), Mine(kToturialPetTrap), Mine(kToturialCheckTrap),
    Mine(kToturialBattle), Mine(kToturialPetLevelUp), Mine(kSteps), Mine(kPetsCaught),
    Mine(kCatchUnconfirmed), Mine(kWinStreak), Mine(kLossStreak), Mine(kIncenseStart), Mine(kIncenseType),
    Mine(kIncenseDuration), Mine(kCatchTime), Mine(kShareTime), Mine(kEventDay),
    // Kept by the features that own them.
    {"incenseUseUnconfirmed", true}, {"ringsThrownUnreported", true}, {"paidBonusesUnseen", true},
    {"paidLevelUpsUncollected", true}, {"paidBattleResultsUnseen", true}};
// The battle results and advert claims that wait for the server name their player in each record, and are
// sent only for that player, so the records of every player share their one key.

/// {"playerId": {"key": value, ...}, ...}: the records of the players who are not the stored one.
constexpr Key<std::string> kOtherPlayers{"otherPlayersRecords"};

int Read(Key<int> key) { return Preferences::GetInt(key.name); }
float Read(Key<float> key) { return Preferences::GetFloat(key.name); }
std::string Read(Key<std::string> key) { return Preferences::GetString(key.name); }
// strtoll gives 0 for a text with no leading number, so a time that was never saved comes out as
// the start of 1970.
DateTime Read(Key<DateTime> key) {
  return FromUnixSeconds(std::strtoll(Preferences::GetString(key.name).c_str(), nullptr, 10));
}

void Write(Key<int> key, int value) { Preferences::SetInt(key.name, value); }
// Takes a double so that reals of either width can be passed, then narrows it: 16777217 is stored
// as 16777216.
void Write(Key<float> key, double value) { Preferences::SetFloat(key.name, static_cast<float>(value)); }
void Write(Key<std::string> key, const std::string& value) { Preferences::SetString(key.name, value); }
void Write(Key<DateTime> key, DateTime value) {
  Preferences::SetString(key.name, std::to_string(ToUnixSeconds(value)));
}

// The flush covers whatever was written before it too, so a method can Write several keys and Save
// the last one to store them together.
void Save(auto key, const auto& value) {
  Write(key, value);
  Preferences::Save();
}

// The one list of cached fields, walked in both directions: StoreRecord passes a visitor that
// writes and GetUserInfo one that reads, so a field added here is both stored and refilled. The
// visitor must be generic, since the key and field types vary. A field left out would live only in
// the shared object, and be lost with the run.
void ForEachCachedField(UserInforDto& record, auto visit) {
  visit(kPlayerId, record.id);
  visit(Key<std::string>{"userName"}, record.userName);
  visit(Key<std::string>{"fullName"}, record.fullName);
  visit(Key<std::string>{"refCode"}, record.refCode);
  visit(Key<int>{"level"}, record.level);
  visit(Key<float>{"expLevel"}, record.experience);
  visit(Key<float>{"diamond"}, record.diamond);
  visit(Key<float>{"gold"}, record.gold);
  visit(Key<float>{"experienceLevelUp"}, record.experienceLevelUp);
  visit(Key<int>{"age"}, record.age);
  visit(Key<std::string>{"createdDate"}, record.createdDate);
  visit(Key<std::string>{"email"}, record.email);
  visit(Key<std::string>{"genderType"}, record.genderType);
  visit(Key<int>{"numCrystals"}, record.numCrystals);
  visit(Key<int>{"totalPetCaught"}, record.totalPetCaught);
  visit(Key<int>{"totalStep"}, record.totalStep);
}

// Each record ends with a newline, so "a" and "b" become "a\nb\n". A record must not contain a
// newline itself, or SplitLines would give it back as two.
std::string JoinedLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  return text;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stored(text);
  for (std::string line; std::getline(stored, line);) {
    // An empty record does not survive the round trip: it is dropped here.
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

/// Puts the records of the player `from` on the shelf, and brings those of `to` back from it; keys that `to`
/// has no record in read as absent. A record stored before any player's is the first player's.
void ChangePlayer(int from, int to) {
  std::optional<JsonValue> shelf = JsonValue::Parse(Read(kOtherPlayers));
  // A shelf that does not parse, or parses to something other than an object, gives way to an
  // empty object, so the std::get below finds the type it needs.
  if (!shelf || !shelf->As<JsonValue::Object>()) shelf.emplace().value.emplace<JsonValue::Object>();
  auto& players = std::get<JsonValue::Object>(shelf->value);
  // Searches afresh on each call, because the erase and emplace_back below can invalidate an
  // iterator kept across them.
  const auto entryOf = [&](int player) {
    return std::ranges::find(players, std::to_string(player), &std::pair<std::string, JsonValue>::first);
  };
  // Going from player 7 to player 9, this branch gathers 7's live values under "7"; the code after
  // it clears the live keys and fills them from "9", if there is such an entry. This must come
  // before the clearing, which destroys the live copy.
  if (from != 0) {
    JsonValue records;
    auto& kept = records.value.emplace<JsonValue::Object>();
    for (const PlayerKey key : kPlayerKeys) {
      // An empty text or a 0 reads as the key's absence.
      JsonValue value;
      if (key.isText && !Preferences::GetString(key.name).empty()) {
        value.value = Preferences::GetString(key.name);
      } else if (!key.isText && Preferences::GetInt(key.name) != 0) {
        // JSON numbers are held as doubles, which represent every 32-bit int exactly.
        value.value = static_cast<double>(Preferences::GetInt(key.name));
      } else {
        continue;
      }
      kept.emplace_back(key.name, std::move(value));
    }
    // Removes an older entry first, so that a player has at most one and nothing stale is found by
    // a later lookup, even when there is nothing new to keep.
    if (const auto old = entryOf(from); old != players.end()) players.erase(old);
    // A player with nothing to keep gets no entry. On their return the keys read as absent, which
    // amounts to the same.
    if (!kept.empty()) players.emplace_back(std::to_string(from), std::move(records));
  } else if (entryOf(to) == players.end()) {
    // No player before and nothing on the shelf for the new one: the live keys stay in place and
    // become the new player's. With an entry on the shelf, the code goes on and that entry
    // replaces them.
    return;
  }
  // Clears every player key, not just those about to be set, since a key missing from the new
  // player's entry would otherwise keep the former player's value.
  for (const PlayerKey key : kPlayerKeys) Preferences::DeleteKey(key.name);
  if (const auto back = entryOf(to); back != players.end()) {
    for (const PlayerKey key : kPlayerKeys) {
      const JsonValue* value = back->second.Member(key.name);
      // A value comes back only if its JSON type matches the key's; otherwise the key stays
      // deleted and reads as absent.
      if (const auto* text = value ? value->As<std::string>() : nullptr; text && key.isText) {
        Preferences::SetString(key.name, *text);
      } else if (const auto* number = value ? value->As<double>() : nullptr; number && !key.isText) {
        Preferences::SetInt(key.name, static_cast<int>(*number));
      }
    }
    // The live keys now hold these records, so the shelf gives up its copy and keeps only players
    // other than the stored one.
    players.erase(back);
  }
  // Written but not flushed: StoreRecord saves once at its end, so the swapped keys, the shelf and
  // the new player's id go out in the same save.
  Write(kOtherPlayers, players.empty() ? std::string() : shelf->Write());
}

}  // namespace

GamePlayerPrefs& GamePlayerPrefs::getInstant() {
  static PerRun<GamePlayerPrefs> instants;
  return *instants;
}

void GamePlayerPrefs::SaveAccessToken(const std::string& accessToken) {
  // The time is kept in memory only, which is why a token left by an earlier run counts as
  // expired.
  timeSaveAcesessTokent = Clock::UtcNow();
  Save(kAccessToken, accessToken);
}
std::string GamePlayerPrefs::GetAccessToken() const { return Read(kAccessToken); }
bool GamePlayerPrefs::IsAccessTokenExpired() const {
  // The limit itself still passes: a token 600 seconds old is accepted, and one older than that is
  // expired.
  return Clock::UtcNow() - timeSaveAcesessTokent > TIME_CACHE_ACCESSE_TOKENT;
}
void GamePlayerPrefs::ForgetAccessToken() {
  // Dates the token 1200 seconds back, twice its lifetime, so IsAccessTokenExpired is true from
  // this moment.
  timeSaveAcesessTokent = Clock::UtcNow() - 2 * TIME_CACHE_ACCESSE_TOKENT;
  Save(kAccessToken, std::string());
}
void GamePlayerPrefs::SaveRefreshToken(const std::string& refreshToken) { Save(kRefreshToken, refreshToken); }
std::string GamePlayerPrefs::GetRefreshToken() const { return Read(kRefreshToken); }

void GamePlayerPrefs::SaveUserInfo(std::shared_ptr<UserInforDto> record) {
  // Set on this path alone. SaveSignedInPlayer also stores a record, but one with nothing in it
  // from the server, so it must not confirm the player.
  playerConfirmed = true;
  StoreRecord(std::move(record));
}

void GamePlayerPrefs::SaveSignedInPlayer(int playerId) {
  // For the player already stored this must do nothing, or the blank record below would wipe their
  // cached name, level and gold. An id of 0 names no player.
  if (playerId == 0 || playerId == PlayerId()) return;
  StoreRecord(std::make_shared<UserInforDto>(UserInforDto{.id = playerId}));
}

void GamePlayerPrefs::StoreRecord(std::shared_ptr<UserInforDto> record) {
  userInfo = std::move(record);
  // PlayerId reads the store, not userInfo, so it still gives the former player here. The swap
  // therefore has to come before the fields are written: with 7 stored and a record for 9,
  // ChangePlayer(7, 9) runs first and the id becomes 9 afterwards. A record whose id is 0 moves no
  // player keys. The record must not be null.
  if (const int before = PlayerId(); userInfo->id != 0 && userInfo->id != before) {
    ChangePlayer(before, userInfo->id);
  }
  ForEachCachedField(*userInfo, [](auto key, const auto& field) { Write(key, field); });
  Preferences::Save();
}

std::shared_ptr<UserInforDto> GamePlayerPrefs::GetUserInfo() {
  // Overwrites the object that earlier callers also hold, so they see the refill, and a change
  // made to a cached field but never stored is undone.
  ForEachCachedField(*userInfo, [](auto key, auto& field) { field = Read(key); });
  return userInfo;
}

int GamePlayerPrefs::PlayerId() const { return Read(kPlayerId); }

// The tutorial keys are all in kPlayerKeys, so a player new to this phone starts the tutorials
// from 0.
void GamePlayerPrefs::SaveToturialCatchPet(int done) { Save(kToturialCatchPet, done); }
int GamePlayerPrefs::GetToturialCatchPet() const { return Read(kToturialCatchPet); }
void GamePlayerPrefs::SaveToturialPlayWithPet(int done) { Save(kToturialPlayWithPet, done); }
int GamePlayerPrefs::GetToturialPlayWithPet() const { return Read(kToturialPlayWithPet); }
void GamePlayerPrefs::SaveToturialPetTrap(int done) { Save(kToturialPetTrap, done); }
int GamePlayerPrefs::GetToturialPetTrap() const { return Read(kToturialPetTrap); }
void GamePlayerPrefs::SaveToturialCheckTrap(int done) { Save(kToturialCheckTrap, done); }
int GamePlayerPrefs::GetToturialCheckTrap() const { return Read(kToturialCheckTrap); }
void GamePlayerPrefs::SaveToturialBattle(int done) { Save(kToturialBattle, done); }
int GamePlayerPrefs::GetToturialBattle() const { return Read(kToturialBattle); }
void GamePlayerPrefs::SaveToturialPetLevelUp(int done) { Save(kToturialPetLevelUp, done); }
int GamePlayerPrefs::GetToturialPetLevelUp() const { return Read(kToturialPetLevelUp); }

// Adds to the stored count: with 120 stored, SaveStep(30) leaves 150.
void GamePlayerPrefs::SaveStep(int step) { Save(kSteps, GetStep() + step); }
int GamePlayerPrefs::GetStep() const { return Read(kSteps); }
void GamePlayerPrefs::ResetStep() { Save(kSteps, 0); }
void GamePlayerPrefs::SavePetCaugth() { Save(kPetsCaught, GetPetCaught() + 1); }
int GamePlayerPrefs::GetPetCaught() const { return Read(kPetsCaught); }
void GamePlayerPrefs::ResetPetCaught() { Save(kPetsCaught, 0); }
void GamePlayerPrefs::ResetPetCaught(int reported) {
  // With 5 stored and 3 reported, 2 remain for the next report. The floor of 0 covers a counter
  // that was reset while the report was under way.
  Save(kPetsCaught, std::max(GetPetCaught() - reported, 0));
}
void GamePlayerPrefs::SaveCatchUnconfirmed(int petWaitingId) {
  std::vector<int> inDoubt = GetCatchUnconfirmed();
  // An id already noted is not added twice. For player 7 with pets 31 and 45 the stored note reads
  // "7 31 45". If the note belonged to another player the list starts empty, and the write
  // replaces that note.
  if (std::ranges::count(inDoubt, petWaitingId) == 0) inDoubt.push_back(petWaitingId);
  WriteCatchUnconfirmed(inDoubt);
  Preferences::Save();
}
std::vector<int> GamePlayerPrefs::GetCatchUnconfirmed() const {
  std::istringstream stored(Read(kCatchUnconfirmed));
  int owner = 0;
  // The first number is the owner. An empty note fails the extraction, and another player's note
  // fails the comparison; both read as no catch in doubt.
  if (!(stored >> owner) || owner != PlayerId()) return {};
  std::vector<int> inDoubt;
  for (int petWaitingId = 0; stored >> petWaitingId;) inDoubt.push_back(petWaitingId);
  return inDoubt;
}
void GamePlayerPrefs::SettleCatch(int petWaitingId, bool caught) {
  std::vector<int> inDoubt = GetCatchUnconfirmed();
  // A catch already settled is not counted again.
  if (std::erase(inDoubt, petWaitingId) == 0) return;
  // Written without a flush, so that the shorter note and the raised counter share the save inside
  // SavePetCaugth. Settling 31 as caught turns "7 31 45" into "7 45" and adds 1; had they been
  // saved apart, a stop in between could lose the catch.
  WriteCatchUnconfirmed(inDoubt);
  if (caught) return SavePetCaugth();
  Preferences::Save();
}
void GamePlayerPrefs::WriteCatchUnconfirmed(const std::vector<int>& inDoubt) const {
  std::string text;
  // The owner is written only when an id follows, so an emptied list leaves an empty text, which
  // ChangePlayer does not shelve.
  if (!inDoubt.empty()) text = std::to_string(PlayerId());
  for (const int petWaitingId : inDoubt) text += ' ' + std::to_string(petWaitingId);
  Write(kCatchUnconfirmed, text);
}
// Wins and losses have separate keys, and adding to one leaves the other as it is. Ending a streak
// takes a call to its own reset.
void GamePlayerPrefs::SavContinuousWinBattle(int winCount) {
  Save(kWinStreak, GetContinuousWinBattle() + winCount);
}
int GamePlayerPrefs::GetContinuousWinBattle() const { return Read(kWinStreak); }
void GamePlayerPrefs::ResetContinuousWinBattle() { Save(kWinStreak, 0); }
void GamePlayerPrefs::SavContinuousLostBattle(int lostCount) {
  Save(kLossStreak, GetContinuousLostBattle() + lostCount);
}
int GamePlayerPrefs::GetContinuousLostBattle() const { return Read(kLossStreak); }
void GamePlayerPrefs::ResetContinuousLostBattle() { Save(kLossStreak, 0); }
void GamePlayerPrefs::SaveUnsavedBattleResults(const std::vector<std::string>& results) {
  // Replaces the whole stored list, so a caller that adds one result has to pass the earlier ones
  // along with it.
  Save(kUnsavedBattleResults, JoinedLines(results));
}
std::vector<std::string> GamePlayerPrefs::GetUnsavedBattleResults() const {
  return SplitLines(Read(kUnsavedBattleResults));
}
void GamePlayerPrefs::SaveUnpaidAdvertClaims(const std::vector<std::string>& claims) {
  Save(kUnpaidAdvertClaims, JoinedLines(claims));
}
std::vector<std::string> GamePlayerPrefs::GetUnpaidAdvertClaims() const {
  return SplitLines(Read(kUnpaidAdvertClaims));
}

void GamePlayerPrefs::SaveVolumMusic(float volume) { Save(kMusicVolume, volume); }
float GamePlayerPrefs::GetVolumMusic() const { return Read(kMusicVolume); }
void GamePlayerPrefs::SaveVolumSound(float volume) { Save(kSoundVolume, volume); }
float GamePlayerPrefs::GetVolumSound() const { return Read(kSoundVolume); }
float GamePlayerPrefs::MusicVolume() const {
  // The default stands in for an absent key only, so a stored volume of 0 stays silent.
  return Preferences::GetFloat(kMusicVolume.name, kDefaultVolume);
}
float GamePlayerPrefs::SoundVolume() const {
  return Preferences::GetFloat(kSoundVolume.name, kDefaultVolume);
}
void GamePlayerPrefs::SaveLanguage(int language) { Save(kLanguage, language); }
int GamePlayerPrefs::GetLanguage() const { return Read(kLanguage); }

void GamePlayerPrefs::SaveTimeUseIncense(DateTime timeUse, const std::string& nameOfIncense,
                                         int incenseDuration) {
  // The start and type wait for the Save of the duration, so the three values that describe one
  // incense are flushed together.
  Write(kIncenseStart, timeUse);
  Write(kIncenseType, nameOfIncense);
  Save(kIncenseDuration, incenseDuration);
}
DateTime GamePlayerPrefs::GetTimeUseIncense() const { return Read(kIncenseStart); }
std::string GamePlayerPrefs::GetTypeIncense() const { return Read(kIncenseType); }
int GamePlayerPrefs::GetIncenseDuration() const { return Read(kIncenseDuration); }
void GamePlayerPrefs::SaveTimeCatchPet(DateTime timeOut) { Save(kCatchTime, timeOut); }
DateTime GamePlayerPrefs::GetTimeOutCatchPet() const { return Read(kCatchTime); }
void GamePlayerPrefs::SaveTimeShared(DateTime timeShared) { Save(kShareTime, timeShared); }
DateTime GamePlayerPrefs::GetTimeShared() const { return Read(kShareTime); }

bool GamePlayerPrefs::IsShowEvent() {
  const std::string dateShowEvent = Read(kEventDay);
  const std::string today = Culture::Date(Clock::UtcNow(), "yyyyMMdd");
  Log::Info("Today's Date: " + today);
  Log::Info("dateShowEvent: " + dateShowEvent);
  // Any difference counts as a new day, a clock set back included. The key is a player's own, so
  // another player on the same phone still gets their showing today.
  if (today == dateShowEvent) return false;
  Save(kEventDay, today);
  return true;
}

// This key is not in kPlayerKeys, so the flag stays as it is when another player's record is
// stored.
void GamePlayerPrefs::SaveTimeLogin() { Save(kFirstLogin, 1); }
int GamePlayerPrefs::GetTimeLogin() const { return Read(kFirstLogin); }
void GamePlayerPrefs::SaveToDevice() { Preferences::Save(); }

}  // namespace wyldra
