#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "server/common/Time.h"

struct sqlite3;
struct sqlite3_stmt;

namespace wyldra::server {

using Id = std::int64_t;

/// One result row, read by column name. NULL reads as 0 or as an empty text.
class Row {
 public:
  explicit Row(sqlite3_stmt* statement);

  std::int64_t Integer(std::string_view column) const { return Find(column).integer; }
  double Real(std::string_view column) const { return Find(column).real; }
  const std::string& Text(std::string_view column) const { return Find(column).text; }
  Time Moment(std::string_view column) const { return Time{std::chrono::seconds{Integer(column)}}; }

 private:
  struct Cell {
    std::string column;
    std::int64_t integer = 0;
    double real = 0;
    std::string text;
  };
  const Cell& Find(std::string_view column) const;

  std::vector<Cell> cells;
};

/// A SQLite file, for one thread at a time. Every failure throws std::runtime_error.
class Database {
 public:
  /// A statement's text. Only a literal will do, so nothing that a caller sent can become SQL.
  struct Sql {
    consteval Sql(const char* text) : text(text) {}
    const char* text;
  };

  /// What a "?" stands for.
  struct Argument {
    Argument(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    Argument(double number) : value(number) {}
    Argument(std::string_view text) : value(text) {}
    Argument(const std::string& text) : value(std::string_view(text)) {}
    Argument(Time time) : Argument(time.time_since_epoch().count()) {}
    std::variant<std::int64_t, double, std::string_view> value;
  };
  using Arguments = std::initializer_list<Argument>;

  explicit Database(const std::filesystem::path& path);

  std::vector<Row> All(Sql sql, Arguments arguments = {});
  std::optional<Row> First(Sql sql, Arguments arguments = {});
  /// Whether the statement changed a row.
  bool Run(Sql sql, Arguments arguments = {});
  /// Several statements without arguments.
  void RunScript(Sql sql);

 private:
  friend class Transaction;
  struct Closer {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };

  sqlite3_stmt* Prepared(Sql sql);
  [[noreturn]] void Fail() const;

  std::filesystem::path path;
  std::unique_ptr<sqlite3, Closer> connection;
  std::map<const char*, std::unique_ptr<sqlite3_stmt, Closer>> statements;
};

/// Undoes everything written during its life, unless it was committed.
class Transaction {
 public:
  explicit Transaction(Database& database);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  /// The writes are on disk when this returns.
  void Commit();

 private:
  Database& database;
};

}  // namespace wyldra::server
