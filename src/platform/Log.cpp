/*
 * Sends lines to one logger on standard error, built on first use, which the language makes safe
 * between threads.
 */
#include "platform/Log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace wyldra::Log {

namespace {

spdlog::logger& Logger() {
  static const auto logger = [] {
    auto made = spdlog::stderr_logger_mt("wyldra");
    made->set_pattern("%T.%e %l: %v");
    return made;
  }();
  return *logger;
}

}  // namespace

// The line goes in as text, not as a format, so braces in it print unchanged.
void Info(std::string_view line) { Logger().log(spdlog::level::info, line); }
void Error(std::string_view line) { Logger().log(spdlog::level::err, line); }

}  // namespace wyldra::Log
