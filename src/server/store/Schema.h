#pragma once

#include "server/store/Database.h"

namespace wyldra::server {

/// Creates the tables in a new database. Throws std::runtime_error for one of another schema version.
void PrepareSchema(Database& database);

}  // namespace wyldra::server
