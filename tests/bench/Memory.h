#pragma once

#include <unistd.h>

#include <fstream>
#include <string>

namespace wyldra::test {

inline double ResidentMebibytes(pid_t process) {
  double total = 0;
  double residentPages = 0;
  std::ifstream("/proc/" + std::to_string(process) + "/statm") >> total >> residentPages;
  return residentPages * getpagesize() / (1 << 20);
}

}  // namespace wyldra::test
