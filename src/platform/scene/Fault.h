#pragma once

#include <exception>
#include <string>
#include <typeinfo>

namespace wyldra {

std::string ReadableName(const std::type_info& type);

/// Logs and counts a callback that ended early. Safe from any thread.
void ReportFault(const std::type_info& where, const std::exception& error);

/// Runs one callback; an absent reference or other exception ends it and nothing else.
template <class Callback>
void RunGuarded(const std::type_info& where, Callback&& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    ReportFault(where, error);
  }
}

}  // namespace wyldra
