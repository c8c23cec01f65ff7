#pragma once

#include <stdexcept>

namespace wyldra::server {

/// Ends a request with the "ERROR" envelope and undoes whatever it wrote. Players may be shown the text.
class Refusal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace wyldra::server
