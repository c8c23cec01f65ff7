#pragma once

#include "server/store/Database.h"

namespace wyldra::server {

/// Creates the tables in a new database, and brings an older one up to date as of `now`. Throws
/// std::runtime_error for one of an unknown schema version.
void PrepareSchema(Database& database, Time now);

}  // namespace wyldra::server
