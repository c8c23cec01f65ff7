/*
 * Turns an exception that ended a callback into a log line and a count, with the type's name made
 * readable.
 */
#include "platform/scene/Fault.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/Log.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Runtime.h"

namespace wyldra {

std::string ReadableName(const std::type_info& type) {
  // The demangler allocates with malloc, hence `free`, and gives null on failure, where the raw
  // name serves.
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  return name ? name.get() : type.name();
}

AbsentReference::AbsentReference(const std::type_info& pointerType)
    : std::runtime_error("absent reference: " + ReadableName(pointerType)) {}

void ReportFault(const std::type_info& where, const std::exception& error) {
  Log::Error("A callback of " + ReadableName(where) + " ended: " + error.what());
  ++Runtime::Current().faults;
}

}  // namespace wyldra
