/*
 * Runs SQL on one SQLite connection and copies the results into Rows, which stay valid when their
 * statement is used again. All is the common path: it takes a cached statement from Prepared,
 * binds the arguments in order, steps to the end and resets it; First and Run build on it.
 * Transaction brackets such calls, and its destructor rolls back what is still open.
 */
#include "server/store/Database.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>

#include "server/common/Files.h"

namespace wyldra::server {
namespace {

constexpr int kBusyMilliseconds = 5000;

int Bind(sqlite3_stmt* statement, int index, std::int64_t number) {
  return sqlite3_bind_int64(statement, index, number);
}

int Bind(sqlite3_stmt* statement, int index, double number) {
  return sqlite3_bind_double(statement, index, number);
}

int Bind(sqlite3_stmt* statement, int index, std::string_view text) {
  // A null pointer would bind NULL.
  const char* bytes = text.empty() ? "" : text.data();
  return sqlite3_bind_text(statement, index, bytes, static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

}  // namespace

Row::Row(sqlite3_stmt* statement) : cells(sqlite3_column_count(statement)) {
  for (int i = 0; Cell & cell : cells) {
    cell.column = sqlite3_column_name(statement, i);
    // Nothing is converted: a text cell reads as 0 through Integer, and a number as an empty text
    // through Text.
    if (sqlite3_column_type(statement, i) == SQLITE_TEXT) {
      cell.text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
    } else {
      cell.integer = sqlite3_column_int64(statement, i);
      cell.real = sqlite3_column_double(statement, i);
    }
    ++i;
  }
}

const Row::Cell& Row::Find(std::string_view column) const {
  const auto cell = std::ranges::find(cells, column, &Cell::column);
  if (cell == cells.end()) throw std::runtime_error("no column " + std::string(column));
  return *cell;
}

// sqlite3_close refuses while statements remain. Database declares its statements after the
// connection, so they are finalized first.
void Database::Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }

void Database::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Database::Database(const std::filesystem::path& path) : path(path) {
  // SQLite gives its journal files the mode of the database file.
  CreatePrivateFile(path, "");
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
  // SQLite usually hands out a connection even when opening fails. It is owned before the check,
  // so that Fail can read its message and it still gets closed.
  connection.reset(opened);
  if (result != SQLITE_OK) Fail();
  sqlite3_busy_timeout(opened, kBusyMilliseconds);
  RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
}

std::vector<Row> Database::All(Sql sql, Arguments arguments) {
  // The cache owns the statement, so it is reset and not finalized, also when a throw leaves
  // early. A reset keeps the old bindings, so callers must pass an argument for each "?".
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> inUse(Prepared(sql), sqlite3_reset);
  sqlite3_stmt* statement = inUse.get();
  for (int index = 1; const Argument& argument : arguments) {
    const auto bind = [&](auto value) { return Bind(statement, index++, value); };
    if (std::visit(bind, argument.value) != SQLITE_OK) Fail();
  }
  std::vector<Row> rows;
  int result;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) rows.emplace_back(statement);
  if (result != SQLITE_DONE) Fail();
  return rows;
}

std::optional<Row> Database::First(Sql sql, Arguments arguments) {
  std::vector<Row> rows = All(sql, arguments);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

bool Database::Run(Sql sql, Arguments arguments) {
  All(sql, arguments);
  // SQLite keeps this count from the last INSERT, UPDATE or DELETE, so after a statement such as
  // BEGIN the result says nothing.
  return sqlite3_changes(connection.get()) > 0;
}

void Database::RunScript(Sql sql) {
  if (sqlite3_exec(connection.get(), sql.text, nullptr, nullptr, nullptr) != SQLITE_OK) Fail();
}

sqlite3_stmt* Database::Prepared(Sql sql) {
  // The key is the literal's address, not its characters; equal texts at two addresses merely get
  // a statement each.
  auto& statement = statements[sql.text];
  if (!statement) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(connection.get(), sql.text, -1, &prepared, nullptr) != SQLITE_OK) Fail();
    statement.reset(prepared);
  }
  return statement.get();
}

void Database::Fail() const {
  throw std::runtime_error(path.string() + ": " + sqlite3_errmsg(connection.get()));
}

// IMMEDIATE takes the write lock at once, waiting up to kBusyMilliseconds for it, so a read
// followed by a write cannot lose the lock to another connection in between. SQLite refuses a
// BEGIN inside a transaction, so these do not nest.
Transaction::Transaction(Database& database) : database(database) { database.Run("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
  sqlite3* connection = database.connection.get();
  // Autocommit is on again after a COMMIT, or when SQLite rolled back by itself after an error; a
  // second ROLLBACK would then fail.
  if (sqlite3_get_autocommit(connection) == 0)
    sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() { database.Run("COMMIT"); }

}  // namespace wyldra::server
