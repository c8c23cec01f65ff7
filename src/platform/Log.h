#pragma once

#include <string_view>

/// The developer log, on standard error. Safe from any thread. Never hand it a token, password or key.
namespace wyldra::Log {

void Info(std::string_view line);
void Error(std::string_view line);

}  // namespace wyldra::Log
