#pragma once

#include <sys/types.h>

#include <fstream>
#include <string>

namespace wyldra::test {

/// A figure of the process's status that is given in kibibytes.
inline double StatusMebibytes(pid_t process, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string word; status >> word && word != field;) {
  }
  double kibibytes = 0;
  status >> kibibytes;
  return kibibytes / 1024;
}

inline double ResidentMebibytes(pid_t process) { return StatusMebibytes(process, "VmRSS:"); }
inline double PeakMebibytes(pid_t process) { return StatusMebibytes(process, "VmHWM:"); }

}  // namespace wyldra::test
