/*
 * Brings a database to the schema that this server works with, going by the number that SQLite
 * keeps in user_version. PrepareSchema opens a Transaction, reads the number, runs the one script
 * that fits it and commits; both scripts end by storing the new number. The Transaction covers
 * tables and number alike, so a failure on the way leaves the database as it was.
 */
#include "server/store/Schema.h"

#include <stdexcept>

namespace wyldra::server {
namespace {

// Must equal the user_version that both scripts store, or the next start would migrate the
// database again or refuse it. A change of the tables needs a new number here and in the scripts,
// and a branch in PrepareSchema for each older version. Only one branch runs, so each must lead
// straight to the newest version.
constexpr int kSchemaVersion = 2;

// Times are seconds since 1970 in UTC; days are days since 1970. Items, species, rarities and elements go by
// their names in the world files. AUTOINCREMENT keeps a deleted row's id from ever naming another row.
constexpr Database::Sql kTables = R"(
CREATE TABLE players (
  id INTEGER PRIMARY KEY,
  device_id TEXT NOT NULL UNIQUE,
  user_name TEXT UNIQUE COLLATE NOCASE,
  ref_code TEXT UNIQUE COLLATE NOCASE,
  password_hash TEXT,
  full_name TEXT NOT NULL DEFAULT '',
  email TEXT NOT NULL DEFAULT '',
  gender TEXT NOT NULL DEFAULT 'Male',
  age INTEGER NOT NULL DEFAULT 0,
  level INTEGER NOT NULL DEFAULT 1,
  experience INTEGER NOT NULL DEFAULT 0 CHECK (experience >= 0),
  gold INTEGER NOT NULL DEFAULT 0 CHECK (gold >= 0),
  diamonds INTEGER NOT NULL DEFAULT 0 CHECK (diamonds >= 0),
  time_zone INTEGER NOT NULL DEFAULT 0,
  first_day INTEGER NOT NULL DEFAULT 0,
  created_at INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE tokens (
  hash TEXT PRIMARY KEY,
  player_id INTEGER NOT NULL REFERENCES players,
  expires_at INTEGER NOT NULL
) WITHOUT ROWID;
CREATE INDEX tokens_by_expiry ON tokens (expires_at);
CREATE TABLE inventory (
  id INTEGER PRIMARY KEY,
  player_id INTEGER NOT NULL REFERENCES players,
  item TEXT NOT NULL,
  quantity INTEGER NOT NULL CHECK (quantity >= 0),
  UNIQUE (player_id, item)
);
CREATE TABLE pets (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  player_id INTEGER NOT NULL REFERENCES players,
  wild INTEGER NOT NULL DEFAULT 0,
  species TEXT NOT NULL,
  rarity TEXT NOT NULL DEFAULT 'Common',
  element TEXT NOT NULL DEFAULT 'Fire',
  name TEXT NOT NULL DEFAULT '',
  level INTEGER NOT NULL DEFAULT 1,
  experience INTEGER NOT NULL DEFAULT 0,
  power INTEGER NOT NULL DEFAULT 400,
  speed INTEGER NOT NULL DEFAULT 400,
  health INTEGER NOT NULL DEFAULT 100,
  weight INTEGER NOT NULL DEFAULT 4000,
  height INTEGER NOT NULL DEFAULT 400,
  iq INTEGER NOT NULL DEFAULT 0,
  growth INTEGER NOT NULL DEFAULT 0,
  created_at INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX pets_by_player ON pets (player_id, wild);
CREATE TABLE traps (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  player_id INTEGER NOT NULL REFERENCES players,
  item TEXT NOT NULL,
  x REAL NOT NULL DEFAULT 0,
  y REAL NOT NULL DEFAULT 0,
  z REAL NOT NULL DEFAULT 0,
  created_at INTEGER NOT NULL
);
CREATE INDEX traps_by_player ON traps (player_id);
CREATE TABLE battles (
  id INTEGER PRIMARY KEY,
  player_id INTEGER NOT NULL REFERENCES players,
  type TEXT NOT NULL,
  difficulty INTEGER NOT NULL DEFAULT 1,
  team TEXT NOT NULL DEFAULT '[]',
  status TEXT NOT NULL DEFAULT 'Playing'
);
CREATE INDEX battles_by_player ON battles (player_id, type, status);
CREATE TABLE claims (
  player_id INTEGER NOT NULL REFERENCES players,
  kind TEXT NOT NULL,
  key TEXT NOT NULL,
  claimed_at INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (player_id, kind, key)
) WITHOUT ROWID;
CREATE TABLE counters (
  player_id INTEGER NOT NULL REFERENCES players,
  name TEXT NOT NULL,
  value INTEGER NOT NULL,
  PRIMARY KEY (player_id, name)
) WITHOUT ROWID;
PRAGMA user_version = 2;
)";

// Version 1 kept no time with a claim.
constexpr Database::Sql kClaimTimes = R"(
ALTER TABLE claims ADD COLUMN claimed_at INTEGER NOT NULL DEFAULT 0;
PRAGMA user_version = 2;
)";

}  // namespace

void PrepareSchema(Database& database, Time now) {
  // The write lock is held before the version is read. Of two processes that start on one new
  // file, the second waits, then reads 2 and does not create the tables again.
  Transaction transaction(database);
  const auto version = database.First("PRAGMA user_version")->Integer("user_version");
  // SQLite reports 0 for a database in which no version was ever stored.
  if (version == 0) {
    database.RunScript(kTables);
  } else if (version == 1) {
    // Existing claims get 0 from the column's default, which is a moment in 1970, until the UPDATE
    // sets them to now.
    database.RunScript(kClaimTimes);
    // As if all were paid now, so that none pays again sooner than it would have.
    database.Run("UPDATE claims SET claimed_at = ?", {now});
  } else if (version != kSchemaVersion) {
    // Version 3, for example, ends here; the throw passes through the Transaction, which rolls
    // back with nothing written.
    throw std::runtime_error("the database has schema version " + std::to_string(version) +
                             ", and this server knows version " + std::to_string(kSchemaVersion));
  }
  // A database already at version 2 matches no branch and commits an empty transaction.
  transaction.Commit();
}

}  // namespace wyldra::server
