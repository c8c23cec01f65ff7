#pragma once

#include "server/Server.h"

namespace wyldra::server {

/// Lays the `[server]` table of `settings.toml` in `options.dataDir` over the options. A missing file or
/// key changes nothing; a malformed one throws std::runtime_error.
void ReadSettings(Options& options);

}  // namespace wyldra::server
